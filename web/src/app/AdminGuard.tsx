import type { ReactNode } from "react";
import { Link } from "react-router";
import type { User } from "../api/session";
import { linkClass } from "../ui/classes";
import { MessagePage } from "./MessagePage";

/** Lets only staff with two-step sign-in into the administration console. */
export function AdminGuard({
  user,
  children,
}: {
  user: User | null | undefined;
  children: ReactNode;
}) {
  if (user?.role !== "admin") {
    return (
      <MessagePage
        title="Page not found"
        body="This page does not exist."
        link={
          <Link to="/" className={linkClass}>
            Go to Talvik
          </Link>
        }
      />
    );
  }
  if (!user.twoFactorEnabled) {
    return (
      <MessagePage
        title="Two-factor authentication required"
        body="Admin tools need two-factor authentication on your account."
        link={
          <Link to="/settings/profile" className={linkClass}>
            Set up two-factor authentication
          </Link>
        }
      />
    );
  }
  return children;
}
