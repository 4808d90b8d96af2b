// The savings page's words for its figures: each goal's status, the pool's trend, a goal's
// fill, the goal dialog's checks and the order of the pool dialog's choices.

import { shortMonthName } from "../domain/dates";
import { formatMoney } from "../domain/money";
import type { Goal } from "../planning/types";
import {
  dateInputMessage,
  maxAmountCents,
  maxAmountMessage,
  parseMoney,
  parseOptionalDate,
} from "../ui/parsers";

export type StatusTone = "positive" | "negative" | "secondary" | "muted";

export const toneClasses = {
  positive: "text-positive",
  negative: "text-negative",
  secondary: "text-ink-secondary",
  muted: "text-ink-muted",
} as const satisfies Record<StatusTone, string>;

/** "Aug 2025" for 2025-08-01: the month the date names, in every time zone. */
export function monthYear(date: string): string {
  return `${shortMonthName(date.slice(0, 7))} ${date.slice(0, 4)}`;
}

type StatusGoal = Pick<
  Goal,
  | "complete"
  | "targetDate"
  | "requiredMonthlyCents"
  | "onTrack"
  | "projectedDate"
  | "remainingCents"
>;

/** What a goal's line says about it, first match wins. */
export function goalStatus(
  goal: StatusGoal,
  observedMonthlyCents: number | null,
): { text: string; tone: StatusTone } {
  if (goal.complete) return { text: "funded", tone: "positive" };
  if (observedMonthlyCents !== null && observedMonthlyCents <= 0) {
    return { text: "not filling while the pool falls", tone: "negative" };
  }
  if (goal.targetDate !== null && goal.requiredMonthlyCents !== null) {
    const needs = `${formatMoney(goal.requiredMonthlyCents)}/mo`;
    if (goal.onTrack === false) return { text: `behind — needs ${needs}`, tone: "negative" };
    if (goal.onTrack === true && goal.projectedDate !== null) {
      return { text: `on track for ${monthYear(goal.projectedDate)}`, tone: "secondary" };
    }
    return { text: `needs ${needs}`, tone: "secondary" };
  }
  if (goal.projectedDate === null) {
    return { text: `${formatMoney(goal.remainingCents)} to go`, tone: "muted" };
  }
  return { text: `on pace for ${monthYear(goal.projectedDate)}`, tone: "secondary" };
}

/** The pool's trend as the summary shows it. */
export function poolTrend(observedMonthlyCents: number | null): { label: string; value: string } {
  if (observedMonthlyCents === null) return { label: "Saving", value: "Not enough history" };
  if (observedMonthlyCents < 0) {
    return { label: "Drawing down", value: `${formatMoney(-observedMonthlyCents)}/mo` };
  }
  return { label: "Saving", value: `${formatMoney(observedMonthlyCents)}/mo` };
}

/** Percent of the target set aside; a target of 0 is full once the goal is complete. */
export function goalFill(goal: Pick<Goal, "allocatedCents" | "targetCents" | "complete">): number {
  if (goal.targetCents <= 0) return goal.complete || goal.allocatedCents > 0 ? 100 : 0;
  return Math.min(goal.allocatedCents / goal.targetCents, 1) * 100;
}

/** Checking adds an account after the others; unchecking takes it out. */
export function toggleChecked(ids: readonly string[], id: string): string[] {
  return ids.includes(id) ? ids.filter((other) => other !== id) : [...ids, id];
}

export type GoalDraft = { name: string; target: string; targetDate: string };
export type GoalFields = { name: string; targetCents: number; targetDate: string | null };

/** The goal to save, or the message that refuses the draft. */
export function readGoalDraft(draft: GoalDraft): { goal: GoalFields } | { error: string } {
  const name = draft.name.trim();
  if (name === "") return { error: "Give the goal a name." };
  const targetCents = parseMoney(draft.target);
  if (targetCents === null) return { error: "Enter a target above zero." };
  if (targetCents > maxAmountCents) return { error: maxAmountMessage };
  // An empty date means none; text that names no calendar day is refused, never sent.
  const targetDate = parseOptionalDate(draft.targetDate);
  if (targetDate === "invalid") return { error: dateInputMessage };
  return { goal: { name, targetCents, targetDate } };
}
