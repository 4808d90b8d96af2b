import { formatMoney } from "../domain/money";
import type { MonthDetail, RowTone } from "./monthDetail";

const toneClass = {
  positive: "text-positive",
  secondary: "text-ink-secondary",
  muted: "text-ink-muted",
} as const satisfies Record<RowTone, string>;

const headClass = "pb-1.5 font-mono text-tag font-normal tracking-[0.1em] text-ink-muted uppercase";
const amountClass = "text-right tabular-nums";

/** What to pay in one month, debt by debt, and the month's total. */
export function PayMonthTable({ detail }: { detail: MonthDetail }) {
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-baseline justify-between gap-3">
        <h3 className="text-body font-semibold text-ink-primary">{detail.label}</h3>
        {detail.aside && <span className="text-meta text-ink-secondary">{detail.aside}</span>}
      </div>
      <table aria-label={detail.label} className="w-full table-fixed text-ui">
        <colgroup>
          <col className="w-[72px]" />
          <col />
          <col className="w-[120px]" />
          <col className="w-[120px]" />
          <col className="w-[120px]" />
        </colgroup>
        <thead>
          <tr className="border-b border-border-hairline text-left">
            <th className={headClass}>Due</th>
            <th className={headClass}>
              <span className="sr-only">Debt</span>
            </th>
            <th className={`${headClass} text-right`}>Minimum</th>
            <th className={`${headClass} text-right`}>Extra</th>
            <th className={`${headClass} text-right`}>Pay</th>
          </tr>
        </thead>
        <tbody>
          {detail.rows.map((row) => (
            <tr
              key={row.accountId}
              data-testid={`pay-row-${row.accountId}`}
              className={`border-b border-border-hairline align-baseline ${row.struck ? "opacity-60" : ""}`}
            >
              <td className="py-2 tabular-nums text-ink-secondary">{row.dueLabel}</td>
              <td className="min-w-0 py-2">
                <span
                  className={`block truncate text-ink-primary ${row.struck ? "line-through" : ""}`}
                >
                  {row.name}
                </span>
                {row.caption && (
                  <span className={`block text-label ${toneClass[row.tone]}`}>{row.caption}</span>
                )}
              </td>
              <td className={amountClass}>{row.struck ? "—" : formatMoney(row.minimumCents)}</td>
              <td
                className={`${amountClass} ${row.extraCents === 0 ? "text-ink-muted" : "text-accent"}`}
              >
                {row.extraCents === 0 ? "—" : formatMoney(row.extraCents)}
              </td>
              <td className={`${amountClass} font-medium`}>{formatMoney(row.payCents)}</td>
            </tr>
          ))}
        </tbody>
        <tfoot>
          <tr data-testid="pay-total" className="font-medium">
            <td className="pt-2" />
            <td className="pt-2 text-ink-secondary">{detail.totalCaption}</td>
            <td className={`${amountClass} pt-2`}>{formatMoney(detail.minimumCents)}</td>
            <td className={`${amountClass} pt-2`}>{formatMoney(detail.extraCents)}</td>
            <td className={`${amountClass} pt-2`}>{formatMoney(detail.payCents)}</td>
          </tr>
        </tfoot>
      </table>
    </div>
  );
}
