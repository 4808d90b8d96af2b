import type { ReactNode } from "react";
import { LogoMark } from "../ui/LogoMark";

export function AuthScreen({
  title,
  subtitle,
  children,
  footer,
}: {
  title: string;
  subtitle?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
}) {
  return (
    <div className="flex min-h-screen items-center justify-center bg-surface px-6 py-12 text-ink-primary">
      <div className="flex w-full max-w-88 flex-col">
        <span className="mb-8 flex items-center gap-2 font-display text-heading font-semibold">
          <LogoMark className="size-7" />
          Talvik
        </span>
        <h1 className="text-heading-lg font-medium tracking-tight">{title}</h1>
        {subtitle && <p className="mt-1.5 text-ui text-ink-secondary">{subtitle}</p>}
        {children && <div className="mt-6 flex flex-col gap-4">{children}</div>}
        {footer && <div className="mt-6 text-ui text-ink-secondary">{footer}</div>}
      </div>
    </div>
  );
}

/** The alert line of a form; nothing while there is no message. */
export function AuthAlert({ message }: { message: string }) {
  if (!message) return null;
  return (
    <p role="alert" className="text-ui text-negative">
      {message}
    </p>
  );
}
