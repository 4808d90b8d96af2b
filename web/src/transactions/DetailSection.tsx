// One titled section of the transaction drawer, under a hairline.
import type { ReactNode } from "react";
import { monoLabelClass } from "../ui/classes";

export function DetailSection({ label, children }: { label: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-1.5 border-t border-border-hairline pt-3">
      <h3 className={`${monoLabelClass} text-ink-muted`}>{label}</h3>
      {children}
    </section>
  );
}
