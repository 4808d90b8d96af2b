import type { ReactNode } from "react";
import { Link } from "react-router";
import type { User } from "../api/session";
import { linkClass } from "../ui/classes";
import { MessagePage } from "./MessagePage";

type Refusal = { title: string; body: string; link: string; to: string };

function refusalFor(user: User | null | undefined): Refusal | null {
  // A session viewing as someone acts under another name: no console for it.
  if (user?.role !== "admin" || user.impersonatedBy) {
    return {
      title: "Page not found",
      body: "This page does not exist.",
      link: "Go to Talvik",
      to: "/",
    };
  }
  if (!user.twoFactorEnabled) {
    return {
      title: "Two-factor authentication required",
      body: "Admin tools need two-factor authentication on your account.",
      link: "Set up two-factor authentication",
      to: "/settings/profile",
    };
  }
  return null;
}

/** Lets only staff with two-step sign-in into the administration console. */
export function AdminGuard({
  user,
  children,
}: {
  user: User | null | undefined;
  children: ReactNode;
}) {
  const refusal = refusalFor(user);
  if (!refusal) return children;
  return (
    <MessagePage
      title={refusal.title}
      body={refusal.body}
      link={
        <Link to={refusal.to} className={linkClass}>
          {refusal.link}
        </Link>
      }
    />
  );
}
