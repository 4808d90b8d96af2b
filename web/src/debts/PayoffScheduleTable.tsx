import { ChevronDown, ChevronRight } from "lucide-react";
import { Fragment, useMemo, useState } from "react";
import { formatMoney } from "../domain/money";
import type { Debt, PayoffPlan, PayoffSchedule } from "../planning/types";
import { monthDetail } from "./monthDetail";
import { monthLabel } from "./monthLabel";
import { PayMonthTable } from "./PayMonthTable";
import { type ScheduleCell, scheduleCell, scheduleSummary, scheduleYears } from "./scheduleYears";

interface PayoffScheduleTableProps {
  schedule: PayoffSchedule;
  plan: PayoffPlan;
  debts: readonly Debt[];
  extraCents: number;
}

const yearGrid = "grid grid-cols-[72px_minmax(0,1fr)_130px_130px_150px] items-baseline gap-x-3";

const cellTone = {
  muted: "text-ink-muted",
  positive: "text-positive",
  primary: "text-ink-primary",
} as const satisfies Record<ScheduleCell["tone"], string>;

const toggleClass =
  "rounded-md text-left transition-colors hover:bg-surface-sunken focus-visible:outline-2 focus-visible:outline-accent";

/** The plan year by year; one year and within it one month can be opened. */
export function PayoffScheduleTable({
  schedule,
  plan,
  debts,
  extraCents,
}: PayoffScheduleTableProps) {
  const [expanded, setExpanded] = useState(false);
  // undefined: the first year, until the member chooses; null: every year closed.
  const [chosenYear, setChosenYear] = useState<string | null | undefined>(undefined);
  const [openMonth, setOpenMonth] = useState<string | null>(null);

  const years = useMemo(
    () => scheduleYears(schedule.months, plan, debts),
    [schedule.months, plan, debts],
  );
  const firstYear = years[0]?.year ?? null;
  const openYear =
    chosenYear === undefined
      ? firstYear
      : chosenYear === null
        ? null
        : years.some((y) => y.year === chosenYear)
          ? chosenYear
          : firstYear;

  const columns = (schedule.months[0]?.payments ?? []).map((p) => ({
    accountId: p.accountId,
    name: debts.find((d) => d.accountId === p.accountId)?.name ?? p.accountId,
  }));
  const monthGrid = {
    display: "grid",
    gridTemplateColumns: `120px repeat(${columns.length}, 150px) minmax(0,1fr) 130px 130px`,
  };
  const totalPaid = years.reduce((sum, y) => sum + y.paidCents, 0);
  const totalInterest = years.reduce((sum, y) => sum + y.interestCents, 0);

  return (
    <section className="flex flex-col gap-2" aria-label="Schedule">
      <div className="flex items-baseline justify-between gap-3">
        <div>
          <h3 className="text-body font-semibold text-ink-primary">Schedule</h3>
          <p className="text-meta text-ink-secondary">{scheduleSummary(plan, schedule.months)}</p>
        </div>
        <button
          type="button"
          aria-expanded={expanded}
          onClick={() => setExpanded(!expanded)}
          className="text-ui font-medium text-accent hover:opacity-80"
        >
          {expanded ? "Hide schedule" : "Show schedule"}
        </button>
      </div>
      {expanded && (
        <div className="overflow-x-auto text-ui">
          <div
            className={`${yearGrid} border-b border-border-hairline pb-1.5 font-mono text-tag tracking-[0.1em] text-ink-muted uppercase`}
          >
            <span>Year</span>
            <span />
            <span className="text-right">Paid</span>
            <span className="text-right">Interest</span>
            <span className="text-right">Owed at year end</span>
          </div>
          {years.map((year) => {
            const open = year.year === openYear;
            return (
              <Fragment key={year.year}>
                <button
                  type="button"
                  aria-expanded={open}
                  onClick={() => setChosenYear(open ? null : year.year)}
                  className={`${yearGrid} ${toggleClass} w-full border-b border-border-hairline py-2`}
                >
                  <span className="flex items-center gap-1 font-medium">
                    {open ? (
                      <ChevronDown aria-hidden size={12} />
                    ) : (
                      <ChevronRight aria-hidden size={12} />
                    )}
                    {year.year}
                  </span>
                  <span className="truncate text-ink-secondary">{year.caption}</span>
                  <span className="text-right tabular-nums">{formatMoney(year.paidCents)}</span>
                  <span className="text-right tabular-nums text-negative">
                    {formatMoney(year.interestCents)}
                  </span>
                  <span
                    className={`text-right tabular-nums ${year.balanceAfterCents === 0 ? "text-positive" : ""}`}
                  >
                    {formatMoney(year.balanceAfterCents)}
                  </span>
                </button>
                {open && (
                  <div data-testid={`schedule-months-${year.year}`} className="py-1 pl-4">
                    <div
                      style={monthGrid}
                      className="gap-x-2 pb-1 font-mono text-tag tracking-[0.1em] text-ink-muted uppercase"
                    >
                      <span>Month</span>
                      {columns.map((column) => (
                        <span key={column.accountId} className="truncate text-right normal-case">
                          {column.name}
                        </span>
                      ))}
                      <span />
                      <span className="text-right">Interest</span>
                      <span className="text-right">Owed after</span>
                    </div>
                    {year.months.map((month) => {
                      const monthOpen = openMonth === month.month;
                      const index = schedule.months.indexOf(month);
                      return (
                        <Fragment key={month.month}>
                          <button
                            type="button"
                            aria-expanded={monthOpen}
                            data-testid={`schedule-month-${month.month}`}
                            onClick={() => setOpenMonth(monthOpen ? null : month.month)}
                            style={monthGrid}
                            className={`${toggleClass} w-full gap-x-2 py-1.5`}
                          >
                            <span>{monthLabel(month.month)}</span>
                            {columns.map((column) => {
                              const cell = scheduleCell(
                                month.payments.find((p) => p.accountId === column.accountId),
                              );
                              return (
                                <span
                                  key={column.accountId}
                                  className={`text-right tabular-nums ${cellTone[cell.tone]}`}
                                >
                                  {cell.text}
                                </span>
                              );
                            })}
                            <span />
                            <span className="text-right tabular-nums text-negative">
                              {formatMoney(month.interestCents)}
                            </span>
                            <span className="text-right tabular-nums">
                              {formatMoney(month.balanceAfterCents)}
                            </span>
                          </button>
                          {monthOpen && (
                            <div className="my-2 rounded-md bg-surface-sunken p-3">
                              <PayMonthTable
                                detail={monthDetail(
                                  month,
                                  schedule.months[index - 1] ?? null,
                                  debts,
                                  plan.lanes,
                                  extraCents,
                                )}
                              />
                            </div>
                          )}
                        </Fragment>
                      );
                    })}
                  </div>
                )}
              </Fragment>
            );
          })}
          <div data-testid="schedule-total" className={`${yearGrid} pt-2 font-medium`}>
            <span>Total</span>
            <span />
            <span className="text-right tabular-nums">{formatMoney(totalPaid)}</span>
            <span className="text-right tabular-nums text-negative">
              {formatMoney(totalInterest)}
            </span>
            <span />
          </div>
        </div>
      )}
    </section>
  );
}
