// What to pay in one month of the plan, debt by debt, with how it changed from the month before.

import { dayNumber, monthDayCount, monthName, shortMonthName } from "../domain/dates";
import { formatMoney } from "../domain/money";
import type { Debt, PayoffLane, PayoffMonth, PayoffPayment } from "../planning/types";
import { monthLabel } from "./monthLabel";

export type RowTone = "positive" | "secondary" | "muted";

export type PayRowData = {
  accountId: string;
  name: string;
  dueDay: number | null;
  dueLabel: string;
  minimumCents: number;
  extraCents: number;
  payCents: number;
  caption: string | null;
  tone: RowTone;
  struck: boolean;
};

export type MonthDetail = {
  label: string;
  aside: string | null;
  rows: PayRowData[];
  minimumCents: number;
  extraCents: number;
  payCents: number;
  totalCaption: string;
};

type DetailDebt = Pick<Debt, "accountId" | "name" | "minimumPaymentCents" | "nextDueDate">;

const payOf = (payment: Pick<PayoffPayment, "minimumCents" | "extraCents"> | undefined) =>
  payment ? payment.minimumCents + payment.extraCents : 0;

/**
 * What the minimums freed last month add to the focus debt: " · Visa's $20.00 minimum now
 * lands here", or for several " · $45.00 a month freed by 2 debts now lands here".
 */
export function freedText(cleared: readonly DetailDebt[], extraCents: number): string {
  const minimums = cleared.reduce((sum, debt) => sum + (debt.minimumPaymentCents ?? 0), 0);
  const [only] = cleared;
  if (!only) return "";
  if (cleared.length > 1) {
    return ` · ${formatMoney(minimums)} a month freed by ${cleared.length} debts now lands here`;
  }
  const extraPart = extraCents > 0 ? ` and the ${formatMoney(extraCents)} extra` : "";
  const verb = extraPart === "" ? "lands" : "land";
  return ` · ${only.name}'s ${formatMoney(minimums)} minimum${extraPart} now ${verb} here`;
}

/** A row's change against last month. */
export function rowCaption(
  payment: PayoffPayment,
  previous: PayoffPayment | undefined,
  previousMonth: string,
  freed: string,
): { caption: string; tone: RowTone } {
  const last = monthName(previousMonth);
  const pay = payOf(payment);
  const before = payOf(previous);
  if (payment.cleared) return { caption: "Clears", tone: "positive" };
  if (pay === before) return { caption: `Same as ${last}`, tone: "secondary" };
  if (pay < before) {
    return { caption: `− ${formatMoney(before - pay)} vs ${last}`, tone: "secondary" };
  }
  return { caption: `+ ${formatMoney(pay - before)} vs ${last}${freed}`, tone: "positive" };
}

const rowOrder = (a: PayRowData, b: PayRowData) => {
  if (a.struck !== b.struck) return a.struck ? 1 : -1;
  if (a.dueDay === null || b.dueDay === null) {
    return a.dueDay === b.dueDay ? 0 : a.dueDay === null ? 1 : -1;
  }
  return a.dueDay - b.dueDay;
};

/** The month table of `month`; `previous` is the month before it in the schedule (or null). */
export function monthDetail(
  month: PayoffMonth,
  previous: PayoffMonth | null,
  debts: readonly DetailDebt[],
  lanes: readonly PayoffLane[],
  extraCents: number,
): MonthDetail {
  const debtOf = (id: string) => debts.find((debt) => debt.accountId === id);
  const nameOf = (id: string) => debtOf(id)?.name ?? id;
  const previousPayment = (id: string) => previous?.payments.find((p) => p.accountId === id);

  const clearedLast = (previous?.payments ?? []).filter((p) => p.cleared && payOf(p) > 0);
  const clearedDebts = clearedLast.map(
    (p): DetailDebt =>
      debtOf(p.accountId) ?? {
        accountId: p.accountId,
        name: p.accountId,
        minimumPaymentCents: null,
        nextDueDate: null,
      },
  );
  const focus = month.payments.find(
    (p) =>
      !p.cleared &&
      (lanes.find((lane) => lane.accountId === p.accountId)?.position ?? null) !== null,
  );
  const freed = clearedLast.length > 0 ? freedText(clearedDebts, extraCents) : "";

  const rows: PayRowData[] = [];
  for (const payment of month.payments) {
    const pay = payOf(payment);
    const name = nameOf(payment.accountId);
    if (payment.cleared && pay === 0) {
      if (!previous || !clearedLast.some((p) => p.accountId === payment.accountId)) continue;
      rows.push({
        accountId: payment.accountId,
        name,
        dueDay: null,
        dueLabel: "—",
        minimumCents: 0,
        extraCents: 0,
        payCents: 0,
        caption: `Cleared ${monthLabel(previous.month)} · was ${formatMoney(payOf(previousPayment(payment.accountId)))}`,
        tone: "muted",
        struck: true,
      });
      continue;
    }
    const due = debtOf(payment.accountId)?.nextDueDate ?? null;
    const dueDay = due === null ? null : Math.min(dayNumber(due), monthDayCount(month.month));
    const caption = previous
      ? rowCaption(
          payment,
          previousPayment(payment.accountId),
          previous.month,
          payment === focus ? freed : "",
        )
      : null;
    rows.push({
      accountId: payment.accountId,
      name,
      dueDay,
      dueLabel: dueDay === null ? "—" : `${shortMonthName(month.month)} ${dueDay}`,
      minimumCents: payment.minimumCents,
      extraCents: payment.extraCents,
      payCents: pay,
      caption: caption?.caption ?? null,
      tone: caption?.tone ?? "secondary",
      struck: false,
    });
  }
  rows.sort(rowOrder);

  const minimumCents = rows.reduce((sum, row) => sum + row.minimumCents, 0);
  const extra = rows.reduce((sum, row) => sum + row.extraCents, 0);
  const payCents = minimumCents + extra;
  const longMonth = (m: string) => `${monthName(m)} ${m.slice(0, 4)}`;

  let totalCaption = "Total";
  if (previous) {
    const last = monthName(previous.month);
    const difference = payCents - previous.paidCents;
    totalCaption =
      difference === 0
        ? `Total · same outlay as ${last}`
        : difference > 0
          ? `Total · ${formatMoney(difference)} more than ${last}`
          : `Total · ${formatMoney(-difference)} less than ${last}`;
  }

  let aside: string | null = null;
  if (!previous) aside = longMonth(month.month);
  else if (clearedDebts.length === 1 && clearedDebts[0]) {
    aside = `First month after ${clearedDebts[0].name} cleared`;
  } else if (clearedDebts.length > 1) {
    aside = `First month after ${clearedDebts.length} debts cleared`;
  }

  return {
    label: previous ? `Pay in ${longMonth(month.month)}` : "Pay this month",
    aside,
    rows,
    minimumCents,
    extraCents: extra,
    payCents,
    totalCaption,
  };
}
