import { useCallback, useEffect, useRef, useState } from "react";
import { withLimit } from "../planning/budgetFigures";
import type { BudgetMonth } from "../planning/types";
import { pairEnded } from "../ui/pressEnd";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { fetchBudgetMonth, saveBudget } from "./api";

/**
 * One month of budgets and its limit saves. Answers for a month no longer shown, or after the
 * page left, are dropped; a limit shows at once and the month comes back if the save fails.
 */
export function useBudgetMonth(month: string, onMonthLoad: () => void) {
  const { run } = useRun();
  const [round, setRound] = useState(0);
  const [saving, setSaving] = useState(false);
  const { data, loading, error, update } = useLoad(() => fetchBudgetMonth(month), [month, round]);
  const shownMonth = useRef(month);
  const savingNow = useRef(false);
  const dataNow = useRef(data);
  dataNow.current = data;
  const onLoadStart = useRef(onMonthLoad);
  onLoadStart.current = onMonthLoad;
  // A refetch after a save for another month is the data catching up, not a new page: it keeps
  // whatever the member is editing open.
  const quietRound = useRef(false);

  // biome-ignore lint/correctness/useExhaustiveDependencies: every load of a month starts here
  useEffect(() => {
    shownMonth.current = month;
    if (quietRound.current) quietRound.current = false;
    else onLoadStart.current();
  }, [month, round]);

  const reload = useCallback(() => setRound((n) => n + 1), []);
  const show = useCallback((next: BudgetMonth) => update(() => next), [update]);

  /** Saves a limit (null removes it); true when the service took it. */
  const saveLimit = useCallback(
    async (category: string, limitCents: number | null): Promise<boolean> => {
      if (savingNow.current) return false;
      const savedMonth = shownMonth.current;
      const before = dataNow.current;
      if (before && limitCents !== null) show(withLimit(before, category, limitCents));
      // The save runs until its answer is shown: a second one sent meanwhile would be shown first
      // and then overwritten by this one.
      savingNow.current = true;
      setSaving(true);
      const result = await run(
        () => saveBudget(category, savedMonth, limitCents),
        limitCents === null ? "Budget removed" : "Budget saved",
      );
      // The answer may re-sort the cards and close the editor: not under a press that is still
      // held (leaving the field for another control is what sent this save), nor under the
      // second press of a pair that may still come. A refusal only puts the figures back.
      if (result.ok) await pairEnded();
      savingNow.current = false;
      setSaving(false);
      const stillShown = shownMonth.current === savedMonth;
      if (!stillShown) {
        // Limits carry forward, so the month now shown may have been read before this limit
        // existed: read it again rather than use this answer for another month.
        if (result.ok) {
          quietRound.current = true;
          setRound((n) => n + 1);
        }
        return result.ok;
      }
      if (result.ok && result.value) show(result.value);
      // An answer without the month is no news: ask for it again, keeping any editor the
      // member has opened since.
      else if (result.ok) {
        quietRound.current = true;
        reload();
      } else if (before) show(before);
      return result.ok;
    },
    [run, reload, show],
  );

  return { data, loading, error, reload, saving, saveLimit };
}
