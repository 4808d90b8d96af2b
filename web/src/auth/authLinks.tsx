import type { ReactNode } from "react";
import { Link } from "react-router";
import { linkClass } from "../ui/classes";

export function AuthLink({ to, children }: { to: string; children: ReactNode }) {
  return (
    <Link to={to} className={`${linkClass} text-accent`}>
      {children}
    </Link>
  );
}

export function BackToSignIn() {
  return <AuthLink to="/login">Back to sign in</AuthLink>;
}
