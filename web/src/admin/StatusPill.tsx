import type { ReactNode } from "react";
import type { PillTone } from "./adminLabels";

const toneClasses = {
  ok: "bg-accent-soft text-positive",
  warn: "bg-warning/12 text-warning",
  bad: "bg-negative/12 text-negative",
  info: "bg-ink-primary/8 text-ink-primary",
  neutral: "bg-surface-sunken text-ink-secondary",
} as const satisfies Record<PillTone, string>;

export function StatusPill({ tone, children }: { tone: PillTone; children: ReactNode }) {
  return (
    <span
      className={`inline-flex items-center rounded-full px-2 py-0.5 text-caption font-medium whitespace-nowrap ${toneClasses[tone]}`}
    >
      {children}
    </span>
  );
}
