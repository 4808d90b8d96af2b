// The savings page's service calls; every one answers the whole savings state, read here.
import { isRecord, listOf, numberOr, numberOrNull, text, textOrNull } from "../api/answers";
import { apiRequest, jsonRequest } from "../api/client";
import type { Goal, PoolAccount, SavingsState } from "../planning/types";
import type { GoalFields } from "./savingsText";

function parseAccount(value: unknown): PoolAccount | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    name: text(value.name),
    mask: textOrNull(value.mask),
    subtype: textOrNull(value.subtype),
    currentCents: numberOr(value.currentCents, 0),
    inPool: value.inPool === true,
  };
}

function parseGoal(value: unknown): Goal | null {
  if (!isRecord(value) || typeof value.id !== "string") return null;
  return {
    id: value.id,
    name: text(value.name),
    targetCents: numberOr(value.targetCents, 0),
    targetDate: textOrNull(value.targetDate),
    position: numberOr(value.position, 0),
    allocatedCents: numberOr(value.allocatedCents, 0),
    remainingCents: numberOr(value.remainingCents, 0),
    complete: value.complete === true,
    requiredMonthlyCents: numberOrNull(value.requiredMonthlyCents),
    projectedDate: textOrNull(value.projectedDate),
    onTrack: typeof value.onTrack === "boolean" ? value.onTrack : null,
  };
}

export function parseSavings(value: unknown): SavingsState {
  const body = isRecord(value) ? value : {};
  return {
    today: text(body.today),
    poolCents: numberOr(body.poolCents, 0),
    accounts: listOf(body.accounts, parseAccount),
    goals: listOf(body.goals, parseGoal),
    allocatedCents: numberOr(body.allocatedCents, 0),
    unallocatedCents: numberOr(body.unallocatedCents, 0),
    observedMonthlyCents: numberOrNull(body.observedMonthlyCents),
    historyDays: numberOr(body.historyDays, 0),
  };
}

/** A write's answer as the savings state; null when it holds none, which is no news. */
export function parseSavingsAnswer(value: unknown): SavingsState | null {
  return isRecord(value) && text(value.today) !== "" ? parseSavings(value) : null;
}

const goalPath = (id: string) => `/api/plaid/savings/goals/${encodeURIComponent(id)}`;

export async function fetchSavings(): Promise<SavingsState> {
  return parseSavings(await apiRequest("/api/plaid/savings"));
}

/** A goal's fields sent as a new goal (no id) or over an existing one. */
export async function saveGoal(id: string | null, goal: GoalFields): Promise<SavingsState | null> {
  const answer =
    id === null
      ? await jsonRequest("/api/plaid/savings/goals", "POST", goal)
      : await jsonRequest(goalPath(id), "PATCH", goal);
  return parseSavingsAnswer(answer);
}

export async function deleteGoal(id: string): Promise<SavingsState | null> {
  return parseSavingsAnswer(await apiRequest(goalPath(id), { method: "DELETE" }));
}

export async function saveGoalOrder(ids: readonly string[]): Promise<SavingsState | null> {
  return parseSavingsAnswer(await jsonRequest("/api/plaid/savings/goals/order", "PUT", { ids }));
}

export async function savePool(accountIds: readonly string[]): Promise<SavingsState | null> {
  return parseSavingsAnswer(await jsonRequest("/api/plaid/savings/pool", "PUT", { accountIds }));
}
