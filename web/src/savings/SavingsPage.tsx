import { useCallback, useRef, useState } from "react";
import type { Goal, SavingsState } from "../planning/types";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { primaryButtonClass } from "../ui/classes";
import { RetryBanner } from "../ui/RetryBanner";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { deleteGoal, fetchSavings, saveGoal, saveGoalOrder, savePool } from "./api";
import { GoalDialog } from "./GoalDialog";
import { GoalRow } from "./GoalRow";
import { PoolDialog } from "./PoolDialog";
import { PoolSummary } from "./PoolSummary";

type GoalEdit = { goal: Goal | null };

/** Savings goals funded in order from the accounts the household picks. */
export function SavingsPage() {
  const { run } = useRun();
  const [goalEdit, setGoalEdit] = useState<GoalEdit | null>(null);
  const [poolOpen, setPoolOpen] = useState(false);
  const [deleting, setDeleting] = useState<Goal | null>(null);
  const [busy, setBusy] = useState(false);
  const busyNow = useRef(false);

  const { data: state, loading, error, reload, update } = useLoad(fetchSavings, []);
  const setState = useCallback((next: SavingsState) => update(() => next), [update]);

  /** The one path of every write: the answer replaces the state, a failure restores `before`. */
  const write = useCallback(
    async (
      request: () => Promise<SavingsState | null>,
      toast: string,
      options: { before?: SavingsState; after?: () => void } = {},
    ) => {
      const result = await run(request, toast, {
        busy: (value) => {
          busyNow.current = value;
          setBusy(value);
        },
      });
      if (result.ok) {
        // An answer without the state is no news: ask for it again.
        if (result.value) setState(result.value);
        else reload();
        options.after?.();
      } else if (options.before) {
        setState(options.before);
      }
    },
    [run, reload, setState],
  );

  const move = (index: number, step: -1 | 1) => {
    if (!state || busyNow.current) return;
    const goals = [...state.goals];
    const [moved] = goals.splice(index, 1);
    if (!moved) return;
    goals.splice(index + step, 0, moved);
    const before = state;
    setState({ ...state, goals });
    void write(() => saveGoalOrder(goals.map((goal) => goal.id)), "Order saved", { before });
  };

  if (error) {
    return (
      <div data-tour="savings" className="mx-auto flex w-full max-w-4xl flex-col gap-5 p-6">
        <RetryBanner what="savings" error={error} onRetry={reload} />
      </div>
    );
  }
  if (!state) {
    return (
      <div className="mx-auto w-full max-w-4xl p-6">
        <p className="text-body text-ink-muted">Loading savings…</p>
      </div>
    );
  }

  const fillingId = state.goals.find((goal) => !goal.complete)?.id;
  const noPool = !state.accounts.some((account) => account.inPool);

  return (
    <div
      data-tour="savings"
      className={`rise mx-auto flex w-full max-w-4xl flex-col gap-5 p-6 transition-opacity ${loading ? "opacity-50" : ""}`}
    >
      <PoolSummary state={state} onEditPool={() => setPoolOpen(true)} />
      {noPool && state.goals.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-10 text-center">
          <p className="text-lead font-medium text-ink-primary">Pick your savings accounts</p>
          <p className="text-ui text-ink-muted">Goals draw from the accounts you choose.</p>
          <button type="button" className={primaryButtonClass} onClick={() => setPoolOpen(true)}>
            Choose accounts
          </button>
        </div>
      ) : state.goals.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-10 text-center">
          <p className="text-body text-ink-muted">No goals yet.</p>
          <button
            type="button"
            className={primaryButtonClass}
            onClick={() => setGoalEdit({ goal: null })}
          >
            + Add goal
          </button>
        </div>
      ) : (
        <>
          <ol className="flex flex-col gap-2">
            {state.goals.map((goal, index) => (
              <GoalRow
                key={goal.id}
                goal={goal}
                rank={index + 1}
                filling={goal.id === fillingId}
                observedMonthlyCents={state.observedMonthlyCents}
                first={index === 0}
                last={index === state.goals.length - 1}
                onMove={(step) => move(index, step)}
                onEdit={() => setGoalEdit({ goal })}
                onDelete={() => setDeleting(goal)}
              />
            ))}
          </ol>
          <div className="flex justify-end">
            <button
              type="button"
              data-demo="add-goal"
              className={primaryButtonClass}
              onClick={() => setGoalEdit({ goal: null })}
            >
              + Add goal
            </button>
          </div>
        </>
      )}

      {goalEdit && (
        <GoalDialog
          goal={goalEdit.goal}
          busy={busy}
          onSave={(fields) =>
            void write(() => saveGoal(goalEdit.goal?.id ?? null, fields), "Goal saved", {
              after: () => setGoalEdit(null),
            })
          }
          onCancel={() => setGoalEdit(null)}
        />
      )}
      {poolOpen && (
        <PoolDialog
          accounts={state.accounts}
          busy={busy}
          onSave={(ids) =>
            void write(() => savePool(ids), "Savings updated", { after: () => setPoolOpen(false) })
          }
          onCancel={() => setPoolOpen(false)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title={`Delete ${deleting.name}?`}
          body="The goal goes away. The money stays where it is."
          confirmLabel="Delete"
          busy={busy}
          onConfirm={() =>
            void write(() => deleteGoal(deleting.id), "Goal deleted", {
              after: () => setDeleting(null),
            })
          }
          onCancel={() => setDeleting(null)}
        />
      )}
    </div>
  );
}
