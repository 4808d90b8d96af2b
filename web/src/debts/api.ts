// The service's debts endpoints: the overview, the plan save and a debt's terms.

import {
  isRecord,
  type JsonRecord,
  listOf,
  numberOrNull,
  oneOf,
  text,
  textOrNull,
} from "../api/answers";
import { apiRequest, jsonRequest } from "../api/client";
import { debtKinds } from "../domain/accounts";
import { isoDatePattern } from "../domain/dates";
import { payoffStrategies } from "../planning/payoff";
import type { Debt, DebtApr, NextDue, PlanDraft } from "../planning/types";
import type { Liability } from "./liability";
import type { DebtsAnswer } from "./planDraft";

const dateOrNull = (value: unknown) => {
  const date = textOrNull(value);
  return date !== null && isoDatePattern.test(date) ? date : null;
};

const integerOrNull = (value: unknown) => {
  const n = numberOrNull(value);
  return n !== null && Number.isInteger(n) ? n : null;
};

function parseApr(value: unknown): DebtApr | null {
  if (!isRecord(value)) return null;
  const aprBps = numberOrNull(value.aprBps);
  if (aprBps === null) return null;
  return {
    type: text(value.type),
    aprBps,
    balanceSubjectToAprCents: integerOrNull(value.balanceSubjectToAprCents),
  };
}

function parseDebt(value: unknown): Debt | null {
  if (!isRecord(value)) return null;
  const accountId = text(value.accountId);
  if (accountId === "") return null;
  return {
    accountId,
    name: text(value.name),
    mask: textOrNull(value.mask),
    subtype: textOrNull(value.subtype),
    origin: oneOf(value.origin, ["PLAID", "MANUAL"]) ?? "PLAID",
    // A kind from a newer service still draws, as the most general one.
    kind: oneOf(value.kind, debtKinds) ?? "LOAN",
    editable: value.editable === true,
    balanceCents: integerOrNull(value.balanceCents) ?? 0,
    aprs: listOf(value.aprs, parseApr),
    interestRateBps: integerOrNull(value.interestRateBps),
    effectiveAprBps: integerOrNull(value.effectiveAprBps),
    minimumPaymentCents: integerOrNull(value.minimumPaymentCents),
    nextDueDate: dateOrNull(value.nextDueDate),
    isOverdue: value.isOverdue === true,
    lastPaymentCents: integerOrNull(value.lastPaymentCents),
    lastPaymentDate: dateOrNull(value.lastPaymentDate),
    originationPrincipalCents: integerOrNull(value.originationPrincipalCents),
    paydownPercent: numberOrNull(value.paydownPercent),
    expectedPayoffDate: dateOrNull(value.expectedPayoffDate),
    annualInterestCents: integerOrNull(value.annualInterestCents),
    payoffPosition: integerOrNull(value.payoffPosition),
    minimumOnly: value.minimumOnly === true,
  };
}

function parseNextDue(value: unknown): NextDue | null {
  if (!isRecord(value)) return null;
  const date = dateOrNull(value.date);
  if (date === null) return null;
  return {
    accountId: text(value.accountId),
    name: text(value.name),
    date,
    amountCents: integerOrNull(value.amountCents),
  };
}

export function parseDebtsOverview(value: unknown): DebtsAnswer {
  const body: JsonRecord = isRecord(value) ? value : {};
  const today = dateOrNull(body.today);
  if (today === null) throw new Error("The debts answer could not be read.");
  const plan = isRecord(body.plan) ? body.plan : {};
  const extra = integerOrNull(plan.extraCents);
  return {
    today,
    totalCents: integerOrNull(body.totalCents) ?? 0,
    weightedAprBps: integerOrNull(body.weightedAprBps),
    monthlyMinimumCents: integerOrNull(body.monthlyMinimumCents),
    nextDue: parseNextDue(body.nextDue),
    debts: listOf(body.debts, parseDebt),
    plan: {
      strategy: oneOf(plan.strategy, payoffStrategies) ?? "AVALANCHE",
      extraCents: extra !== null && extra > 0 ? extra : 0,
    },
  };
}

export async function getDebtsOverview(): Promise<DebtsAnswer> {
  return parseDebtsOverview(await apiRequest("/api/plaid/debts"));
}

/** A plan save's answer as the overview; null when it holds none, which is no news. */
export function parseDebtsAnswer(value: unknown): DebtsAnswer | null {
  return isRecord(value) && dateOrNull(value.today) !== null ? parseDebtsOverview(value) : null;
}

export async function savePlan(draft: PlanDraft): Promise<DebtsAnswer | null> {
  return parseDebtsAnswer(await jsonRequest("/api/plaid/debts/plan", "PUT", draft));
}

/** A manual debt's terms travel with its manual account; a linked one's on its own path. */
export async function saveDebtTerms(
  debt: Pick<Debt, "accountId" | "origin">,
  liability: Liability,
): Promise<void> {
  const id = encodeURIComponent(debt.accountId);
  if (debt.origin === "MANUAL") {
    await jsonRequest(`/api/plaid/manual/accounts/${id}`, "PATCH", { liability });
  } else {
    await jsonRequest(`/api/plaid/debts/${id}/liability`, "PATCH", liability);
  }
}
