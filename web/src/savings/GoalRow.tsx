import { ChevronDown, ChevronUp, Pencil, Trash2 } from "lucide-react";
import { useState } from "react";
import { formatMoney } from "../domain/money";
import type { Goal } from "../planning/types";
import { ActionsMenu } from "../transactions/ActionsMenu";
import { RowMenuButton } from "../transactions/RowMenuButton";
import { goalFill, goalStatus, monthYear, toneClasses } from "./savingsText";

interface GoalRowProps {
  goal: Goal;
  rank: number;
  filling: boolean;
  observedMonthlyCents: number | null;
  first: boolean;
  last: boolean;
  onMove: (step: -1 | 1) => void;
  onEdit: () => void;
  onDelete: () => void;
}

const moveButtonClass =
  "grid size-6 place-items-center rounded-md text-ink-muted hover:bg-surface-sunken hover:text-ink-primary disabled:opacity-30 disabled:hover:bg-transparent";

/** One goal: its place in the fill order, how full it is and what that means. */
export function GoalRow({
  goal,
  rank,
  filling,
  observedMonthlyCents,
  first,
  last,
  onMove,
  onEdit,
  onDelete,
}: GoalRowProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const status = goalStatus(goal, observedMonthlyCents);
  const tone = toneClasses[status.tone];
  const badge = goal.complete ? "Funded" : filling ? "Filling now" : "Waiting";
  return (
    <li
      className={`relative flex items-center gap-4 rounded-lg border border-border-subtle bg-surface-card px-4 py-3 ${
        filling
          ? "before:absolute before:inset-y-2 before:left-0 before:w-0.5 before:rounded-full before:bg-accent"
          : ""
      }`}
    >
      <span
        className={`grid size-6 shrink-0 place-items-center rounded-full text-label font-semibold ${
          filling ? "bg-accent text-surface" : "bg-surface-sunken text-ink-secondary"
        }`}
      >
        {rank}
      </span>
      <div className="flex min-w-0 flex-1 flex-col gap-1.5">
        <div className="flex items-center gap-2">
          <span className="truncate text-body-lg font-medium text-ink-primary">{goal.name}</span>
          <span
            className={`shrink-0 rounded-full bg-surface-sunken px-2 py-0.5 text-caption ${tone}`}
          >
            {badge}
          </span>
        </div>
        <div className="h-1.5 rounded-full bg-surface-sunken">
          <div
            data-testid={`goal-fill-${goal.id}`}
            className={`h-full rounded-full ${goal.complete ? "bg-positive" : "bg-accent"}`}
            style={{ width: `${goalFill(goal)}%` }}
          />
        </div>
        <p className={`text-meta ${tone}`}>
          {goal.complete
            ? `${formatMoney(goal.allocatedCents)} set aside`
            : `${formatMoney(goal.allocatedCents)} of ${formatMoney(goal.targetCents)} · ${status.text}`}
        </p>
      </div>
      <div className="shrink-0 text-right">
        <p className="text-title font-semibold text-ink-primary tabular-nums">
          {formatMoney(goal.targetCents)}
        </p>
        <p className="text-label text-ink-muted">
          {goal.targetDate ? `wanted by ${monthYear(goal.targetDate)}` : "no date"}
        </p>
      </div>
      <div data-writes="" className="flex shrink-0 flex-col">
        <button
          type="button"
          aria-label={`Move ${goal.name} up`}
          className={moveButtonClass}
          disabled={first}
          onClick={() => onMove(-1)}
        >
          <ChevronUp aria-hidden size={14} />
        </button>
        <button
          type="button"
          aria-label={`Move ${goal.name} down`}
          className={moveButtonClass}
          disabled={last}
          onClick={() => onMove(1)}
        >
          <ChevronDown aria-hidden size={14} />
        </button>
      </div>
      <div className="relative shrink-0">
        <RowMenuButton
          label={`Actions for ${goal.name}`}
          revealOnHover={false}
          onClick={() => setMenuOpen(!menuOpen)}
        />
        {menuOpen && (
          <ActionsMenu
            label={`Actions for ${goal.name}`}
            onClose={() => setMenuOpen(false)}
            // Offered to a member who may only view too: the guard closes the dialogs' confirm
            // buttons, and the service refuses a write sent anyway.
            actions={[
              {
                key: "edit",
                writes: false,
                label: "Edit goal…",
                icon: Pencil,
                onSelect: () => {
                  setMenuOpen(false);
                  onEdit();
                },
              },
              {
                key: "delete",
                writes: false,
                label: "Delete",
                icon: Trash2,
                onSelect: () => {
                  setMenuOpen(false);
                  onDelete();
                },
              },
            ]}
          />
        )}
      </div>
    </li>
  );
}
