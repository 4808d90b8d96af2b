import type { ReactNode } from "react";
import { adminCardClass } from "./AdminPage";

export type StatTone = "ok" | "warn" | "bad";

const noteTones = { ok: "text-positive", warn: "text-warning", bad: "text-negative" } as const;

export function StatCard({
  label,
  value,
  note,
  tone,
}: {
  label: string;
  value: ReactNode;
  note?: ReactNode;
  tone?: StatTone;
}) {
  return (
    <div className={`${adminCardClass} px-4 py-3`}>
      <p className="text-meta font-medium text-ink-secondary">{label}</p>
      <p className="mt-1 font-display text-display-sm font-semibold text-ink-primary tabular-nums">
        {value}
      </p>
      {note && (
        <p className={`mt-0.5 text-meta ${tone ? noteTones[tone] : "text-ink-secondary"}`}>
          {note}
        </p>
      )}
    </div>
  );
}
