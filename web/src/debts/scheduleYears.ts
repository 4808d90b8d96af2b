// The payoff schedule year by year: what each year pays, what it clears and where freed
// minimums go next.

import { shortMonthName } from "../domain/dates";
import { formatMoney } from "../domain/money";
import { compareKeys } from "../planning/textOrder";
import type { Debt, PayoffLane, PayoffMonth, PayoffPayment, PayoffPlan } from "../planning/types";
import { monthLabel } from "./monthLabel";

export type ScheduleYear = {
  year: string;
  months: PayoffMonth[];
  caption: string;
  paidCents: number;
  interestCents: number;
  balanceAfterCents: number;
};

type NamedDebt = Pick<Debt, "accountId" | "name" | "minimumPaymentCents">;

/** The next positioned lane that is still owing when `lane` clears; none for unpositioned lanes. */
export function nextInLine(lane: PayoffLane, lanes: readonly PayoffLane[]): PayoffLane | null {
  const position = lane.position;
  if (position === null) return null;
  return (
    lanes.find(
      (other) =>
        other.position !== null &&
        other.position > position &&
        (other.clearMonth === null ||
          (lane.clearMonth !== null && other.clearMonth > lane.clearMonth)),
    ) ?? null
  );
}

/** "Jan to Dec · Visa clears May 2027 · $20.00 a month rolls to Loan · debt-free". */
export function yearCaption(
  year: string,
  months: readonly PayoffMonth[],
  isFirst: boolean,
  plan: Pick<PayoffPlan, "lanes" | "debtFreeMonth">,
  debts: readonly NamedDebt[],
  firstMonth: PayoffMonth | undefined,
): string {
  const parts: string[] = [];
  const first = months[0];
  const last = months.at(-1);
  if (isFirst && first && last) {
    const from = shortMonthName(first.month);
    const to = shortMonthName(last.month);
    parts.push(from === to ? from : `${from} to ${to}`);
  }
  const debtOf = (id: string) => debts.find((debt) => debt.accountId === id);
  const clearing = plan.lanes
    .filter((lane) => lane.clearMonth?.startsWith(`${year}-`))
    .sort((a, b) => compareKeys(a.clearMonth ?? "", b.clearMonth ?? ""));
  for (const lane of clearing) {
    const debt = debtOf(lane.accountId);
    parts.push(`${debt?.name ?? lane.accountId} clears ${monthLabel(lane.clearMonth ?? "")}`);
    const next = nextInLine(lane, plan.lanes);
    const minimum = debt?.minimumPaymentCents ?? null;
    const start = firstMonth?.payments.find((p) => p.accountId === lane.accountId);
    const zeroFromStart = start?.cleared === true && payOf(start) === 0;
    if (next && minimum !== null && !zeroFromStart) {
      const nextName = debtOf(next.accountId)?.name ?? next.accountId;
      parts.push(`${formatMoney(minimum)} a month rolls to ${nextName}`);
    }
  }
  if (plan.debtFreeMonth?.startsWith(`${year}-`)) parts.push("debt-free");
  return parts.join(" · ");
}

const payOf = (payment: PayoffPayment) => payment.minimumCents + payment.extraCents;

/** The schedule's months grouped by year, in order. */
export function scheduleYears(
  months: readonly PayoffMonth[],
  plan: Pick<PayoffPlan, "lanes" | "debtFreeMonth">,
  debts: readonly NamedDebt[],
): ScheduleYear[] {
  const groups: { year: string; months: PayoffMonth[] }[] = [];
  for (const month of months) {
    const year = month.month.slice(0, 4);
    const current = groups.at(-1);
    if (current && current.year === year) current.months.push(month);
    else groups.push({ year, months: [month] });
  }
  return groups.map((group, i) => ({
    year: group.year,
    months: group.months,
    caption: yearCaption(group.year, group.months, i === 0, plan, debts, months[0]),
    paidCents: group.months.reduce((sum, m) => sum + m.paidCents, 0),
    interestCents: group.months.reduce((sum, m) => sum + m.interestCents, 0),
    balanceAfterCents: group.months.at(-1)?.balanceAfterCents ?? 0,
  }));
}

/** The line under "Schedule": when the plan ends, after how many months, at what interest. */
export function scheduleSummary(
  plan: Pick<PayoffPlan, "debtFreeMonth">,
  months: readonly PayoffMonth[],
): string {
  const interest = formatMoney(months.reduce((sum, m) => sum + m.interestCents, 0));
  if (plan.debtFreeMonth === null)
    return `Does not clear within 50 years · ${interest} in interest`;
  const n = months.length;
  return `Debt-free ${monthLabel(plan.debtFreeMonth)} · ${n} ${n === 1 ? "month" : "months"} · ${interest} in interest`;
}

export type ScheduleCell = { text: string; tone: "muted" | "positive" | "primary" };

/** One debt's cell in a month row. */
export function scheduleCell(payment: PayoffPayment | undefined): ScheduleCell {
  if (!payment) return { text: "—", tone: "muted" };
  const pay = payOf(payment);
  if (payment.cleared && pay === 0) return { text: "—", tone: "muted" };
  if (payment.cleared) return { text: `${formatMoney(pay)} · clears`, tone: "positive" };
  return { text: formatMoney(pay), tone: "primary" };
}
