import type { ReactNode } from "react";
import { fieldLabelClass } from "../ui/classes";

export const adminCardClass =
  "overflow-hidden rounded-lg border border-border-subtle bg-surface-card";

/** The frame of a console page: header, the load error, then the body. */
export function AdminPage({
  title,
  subtitle,
  actions,
  error,
  eyebrow,
  children,
}: {
  title: ReactNode;
  subtitle?: ReactNode;
  actions?: ReactNode;
  error?: string | null;
  eyebrow?: ReactNode;
  children: ReactNode;
}) {
  return (
    <div className="mx-auto flex w-full max-w-7xl flex-col gap-5">
      <header className="flex flex-wrap items-end justify-between gap-3">
        <div className="min-w-0">
          {eyebrow && <p className={`mb-1 ${fieldLabelClass}`}>{eyebrow}</p>}
          <h1 className="truncate font-display text-heading-lg font-semibold text-ink-primary">
            {title}
          </h1>
          {subtitle && <p className="mt-0.5 text-body text-ink-secondary">{subtitle}</p>}
        </div>
        {actions && <div className="flex shrink-0 flex-wrap items-center gap-2">{actions}</div>}
      </header>
      {error && (
        <p role="alert" className="rounded-md bg-negative/10 px-3 py-2 text-body text-negative">
          {error}
        </p>
      )}
      {children}
    </div>
  );
}

/** A card of a console page, with an optional header of title and action. */
export function AdminSection({
  title,
  action,
  children,
}: {
  title?: ReactNode;
  action?: ReactNode;
  children: ReactNode;
}) {
  return (
    <section className={adminCardClass}>
      {title && (
        <div className="flex items-center justify-between gap-3 border-b border-border-hairline px-4 py-2.5">
          <h2 className="text-body font-semibold text-ink-primary">{title}</h2>
          {action}
        </div>
      )}
      {children}
    </section>
  );
}
