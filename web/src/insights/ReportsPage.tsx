import { useRef, useState } from "react";
import { retryBoxClass } from "../ui/RetryBanner";
import { parseReportMonths, reportMonthsPath } from "./api";
import { MonthCard } from "./MonthCard";
import { MonthInsights } from "./MonthInsights";
import { ReportPreview } from "./ReportPreview";
import { useApiData } from "./useApiData";

/**
 * Keeps the report column at least as tall as it was when another month was chosen, until that
 * month's insights have come and the pointer has left the month list: a column that shortened
 * meanwhile would pull a page scrolled to its end down and slide another month under the pointer.
 * The height goes on the element itself before the choice is made: an engine that lays the page
 * out in the middle of the update (WebKit does) would otherwise clamp the scroll before a held
 * height given with the same update could take effect.
 */
function useHeldColumn() {
  const column = useRef<HTMLDivElement>(null);
  const loading = useRef<string | null>(null);
  const pointerInList = useRef(false);
  const release = () => {
    if (pointerInList.current || loading.current !== null) return;
    if (column.current) column.current.style.minHeight = "";
  };
  const pointerIn = () => {
    pointerInList.current = true;
  };
  return {
    column,
    /** Call before the state change that chooses `month`. */
    choosing: (month: string) => {
      loading.current = month;
      const element = column.current;
      if (element) element.style.minHeight = `${element.offsetHeight}px`;
    },
    settled: (month: string) => {
      if (loading.current !== month) return;
      loading.current = null;
      release();
    },
    listEvents: {
      onPointerEnter: pointerIn,
      onPointerDown: pointerIn,
      onPointerLeave: () => {
        pointerInList.current = false;
        release();
      },
    },
  };
}

/** The household's months, each month's PDF report and its insights. */
export function ReportsPage() {
  const { data: months, error } = useApiData(reportMonthsPath, parseReportMonths);
  const [chosen, setChosen] = useState<string | null>(null);
  const held = useHeldColumn();
  // Until a month is chosen, the newest one is.
  const selected = chosen ?? months?.[0]?.month ?? null;
  const entry = months?.find((m) => m.month === selected) ?? null;
  const choose = (month: string) => {
    if (month === selected) return;
    held.choosing(month);
    setChosen(month);
  };

  let body: React.ReactNode;
  if (error !== null) {
    body = (
      <div role="alert" className={retryBoxClass}>
        {error}
      </div>
    );
  } else if (months === null) {
    body = <p className="text-body text-ink-muted">Loading…</p>;
  } else if (months.length === 0) {
    body = (
      <div className="rounded-lg border border-dashed border-border-subtle px-6 py-10 text-center">
        <p className="text-lead font-medium text-ink-primary">No reports yet</p>
        <p className="mt-1 text-ui text-ink-muted">
          Connect an account and sync a month of transactions to build your first report.
        </p>
      </div>
    );
  } else {
    body = (
      <div className="grid grid-cols-1 gap-3 md:grid-cols-[210px_1fr]">
        <nav aria-label="Report months" className="flex flex-col gap-2" {...held.listEvents}>
          {months.map((month) => (
            <MonthCard
              key={month.month}
              entry={month}
              selected={month.month === selected}
              onSelect={() => choose(month.month)}
            />
          ))}
        </nav>
        <div ref={held.column} className="flex min-w-0 flex-col gap-3">
          <ReportPreview entry={entry} />
          {selected && (
            <MonthInsights
              key={selected}
              month={selected}
              onSettled={() => held.settled(selected)}
            />
          )}
        </div>
      </div>
    );
  }

  return (
    <div data-tour="reports" className="mx-auto flex w-full max-w-[64rem] flex-col gap-4">
      <div>
        <h1 className="text-heading font-semibold text-ink-primary">Reports</h1>
        <p className="text-body text-ink-secondary">
          A monthly summary of what came in, what went out, and where you stand, ready to download
          as a PDF.
        </p>
      </div>
      {body}
    </div>
  );
}
