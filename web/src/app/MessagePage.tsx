import type { ReactNode } from "react";

/** A full-window message with one way onward. */
export function MessagePage({
  title,
  body,
  link,
}: {
  title: ReactNode;
  body: ReactNode;
  link: ReactNode;
}) {
  return (
    <main className="flex min-h-screen items-center justify-center bg-surface px-6">
      <div className="w-full max-w-sm">
        <h1 className="text-heading font-medium text-ink-primary">{title}</h1>
        <p className="mt-2 text-body-lg text-ink-secondary">{body}</p>
        <div className="mt-5 text-body font-medium">{link}</div>
      </div>
    </main>
  );
}
