import { Maximize2, Minimize2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { cardClass, secondaryButtonClass } from "../ui/classes";
import { reportFileName, reportMonthTitle, reportPeriod } from "./reports";
import type { ReportMonth } from "./types";
import { useReportPdf } from "./useReportPdf";

/** Whether the preview is the document's full-screen element, following the document's events. */
function useFullscreen(section: React.RefObject<HTMLElement | null>) {
  const [full, setFull] = useState(false);
  useEffect(() => {
    const onChange = () => setFull(document.fullscreenElement === section.current);
    document.addEventListener("fullscreenchange", onChange);
    return () => document.removeEventListener("fullscreenchange", onChange);
  }, [section]);
  const toggle = () => {
    if (document.fullscreenElement === section.current) void document.exitFullscreen();
    else void section.current?.requestFullscreen();
  };
  return { full, toggle };
}

/** The selected month's PDF, with its download link and full screen. */
export function ReportPreview({ entry }: { entry: ReportMonth | null }) {
  const section = useRef<HTMLElement>(null);
  const { full, toggle } = useFullscreen(section);
  const month = entry?.month ?? null;
  const pdf = useReportPdf(month);
  const title = month ? reportMonthTitle(month) : "";
  const period = entry ? reportPeriod(entry) : null;
  const canFullscreen = typeof document !== "undefined" && document.fullscreenEnabled === true;
  const FullIcon = full ? Minimize2 : Maximize2;

  return (
    <section
      ref={section}
      aria-label="Report preview"
      className={`${cardClass} flex flex-col gap-3 ${full ? "h-screen rounded-none" : ""}`}
    >
      <div className="flex items-start justify-between gap-3">
        <div>
          <h2 className="text-title-sm font-semibold text-ink-primary">{title}</h2>
          {entry && period && (
            <p className="text-meta text-ink-muted">
              {entry.transactionCount}{" "}
              {entry.transactionCount === 1 ? "transaction" : "transactions"} · {period.from} to{" "}
              {period.to}
            </p>
          )}
        </div>
        <div className="flex items-center gap-2">
          {pdf.url && month && (
            <a href={pdf.url} download={reportFileName(month)} className={secondaryButtonClass}>
              Download PDF
            </a>
          )}
          {canFullscreen && (
            <button
              type="button"
              aria-label={full ? "Exit fullscreen" : "View fullscreen"}
              className={`${secondaryButtonClass} px-2`}
              onClick={toggle}
            >
              <FullIcon aria-hidden="true" className="size-3.5" />
            </button>
          )}
        </div>
      </div>
      <div className={`flex min-h-[70vh] flex-col ${full ? "flex-1" : ""}`}>
        {pdf.error ? (
          <p className="text-body text-negative">{pdf.error}</p>
        ) : pdf.url ? (
          <object
            type="application/pdf"
            data={`${pdf.url}#toolbar=0&navpanes=0`}
            aria-label={month ? `${title} report` : "Report"}
            className="w-full flex-1 rounded-md"
          />
        ) : (
          <p className="text-body text-ink-muted">Building the report…</p>
        )}
      </div>
    </section>
  );
}
