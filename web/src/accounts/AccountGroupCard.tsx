import { ChevronDown } from "lucide-react";
import type { ReactNode } from "react";
import { formatMoney } from "../domain/money";
import { cardClass } from "../ui/classes";
import { moneyTone } from "./AccountRow";

interface AccountGroupCardProps {
  /** The card's title, also its accessible name. */
  title: string;
  /** The line under the title. */
  subtitle: ReactNode;
  /** A line of several parts lays them out in a wrapping row. */
  subtitleRow?: boolean;
  /** Its place on the page; each card rises 70 ms after the one before. */
  index: number;
  totalCents: number;
  collapsed: boolean;
  onToggle: () => void;
  /** The id of the body the toggle shows and hides. */
  bodyId: string;
  /** The header's buttons after the total. */
  actions: ReactNode;
  /** A header with many actions wraps onto a second line on a narrow page. */
  wrapHeader?: boolean;
  children: ReactNode;
}

/** A collapsible card of accounts: a toggle with title and subtitle, the total, the actions. */
export function AccountGroupCard({
  title,
  subtitle,
  subtitleRow = false,
  index,
  totalCents,
  collapsed,
  onToggle,
  bodyId,
  actions,
  wrapHeader = false,
  children,
}: AccountGroupCardProps) {
  return (
    <section
      className={`${cardClass} rise`}
      style={{ animationDelay: `${index * 70}ms` }}
      aria-label={title}
    >
      <header className={`flex ${wrapHeader ? "flex-wrap " : ""}items-center gap-3`}>
        <button
          type="button"
          onClick={onToggle}
          aria-expanded={!collapsed}
          aria-controls={bodyId}
          className="flex min-w-0 flex-1 items-center gap-2 text-left"
        >
          <ChevronDown
            aria-hidden="true"
            className={`size-4 shrink-0 text-ink-muted transition-transform ${collapsed ? "-rotate-90" : ""}`}
          />
          <span className="min-w-0">
            <span className="block truncate text-lead font-semibold text-ink-primary">{title}</span>
            <span
              className={`${subtitleRow ? "flex flex-wrap items-center gap-1.5" : "block"} text-label text-ink-muted`}
            >
              {subtitle}
            </span>
          </span>
        </button>
        <span className={`font-mono text-lead tabular-nums ${moneyTone(totalCents)}`}>
          {formatMoney(totalCents)}
        </span>
        {actions}
      </header>
      {children}
    </section>
  );
}
