import { X } from "lucide-react";
import type { ReactNode } from "react";
import { adminCardClass } from "./AdminPage";

/** A drawer's card: its content, or the load error or "Loading…" until it has data. */
export function DrawerCard({
  error,
  loaded,
  children,
}: {
  error: string | null;
  loaded: boolean;
  children: ReactNode;
}) {
  if (!loaded) {
    return (
      <aside className={`${adminCardClass} px-4 py-6 text-body`}>
        {error ? (
          <p role="alert" className="text-negative">
            {error}
          </p>
        ) : (
          <p className="text-ink-muted">Loading…</p>
        )}
      </aside>
    );
  }
  return <aside className={`${adminCardClass} divide-y divide-border-hairline`}>{children}</aside>;
}

export function DrawerHeader({
  title,
  children,
  onClose,
}: {
  title: string;
  children: ReactNode;
  onClose: () => void;
}) {
  return (
    <div className="flex items-start justify-between gap-3 px-4 py-3">
      <div className="min-w-0">
        <h2 className="truncate text-title-sm font-semibold text-ink-primary">{title}</h2>
        <div className="mt-0.5 text-ui text-ink-secondary">{children}</div>
      </div>
      <CloseButton onClose={onClose} />
    </div>
  );
}

/** The "Close" (x) button of a drawer or side form. */
export function CloseButton({ onClose }: { onClose: () => void }) {
  return (
    <button
      type="button"
      aria-label="Close"
      onClick={onClose}
      className="flex size-7 shrink-0 items-center justify-center rounded-md text-ink-secondary hover:bg-surface-sunken hover:text-ink-primary"
    >
      <X size={15} aria-hidden="true" />
    </button>
  );
}

export function FactRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-3 py-1 text-body">
      <dt className="shrink-0 text-ink-secondary">{label}</dt>
      <dd className="min-w-0 truncate text-right text-ink-primary">{children}</dd>
    </div>
  );
}

export function ActionRow({
  title,
  detail,
  children,
}: {
  title: string;
  detail: string;
  children: ReactNode;
}) {
  return (
    <li className="flex items-center justify-between gap-3 py-2">
      <span className="min-w-0">
        <span className="block text-body font-medium text-ink-primary">{title}</span>
        <span className="block text-meta text-ink-muted">{detail}</span>
      </span>
      <span className="shrink-0">{children}</span>
    </li>
  );
}
