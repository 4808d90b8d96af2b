import { useEffect, useState } from "react";
import { errorMessage } from "../api/errors";
import { fetchReportPdf } from "./api";

export type ReportPdf = { url: string | null; error: string | null };

const none: ReportPdf = { url: null, error: null };

/**
 * The month's report as an object URL. One URL lives at a time: a new month or leaving the page
 * revokes it, and a document that arrives for a month no longer shown is revoked at once.
 */
export function useReportPdf(month: string | null): ReportPdf {
  const [pdf, setPdf] = useState<ReportPdf>(none);
  useEffect(() => {
    if (!month) return;
    let stale = false;
    let url: string | null = null;
    setPdf(none);
    fetchReportPdf(month).then(
      (body) => {
        const made = URL.createObjectURL(body);
        if (stale) {
          URL.revokeObjectURL(made);
          return;
        }
        url = made;
        setPdf({ url: made, error: null });
      },
      (failure: unknown) => {
        if (!stale) setPdf({ url: null, error: errorMessage(failure) });
      },
    );
    return () => {
      stale = true;
      if (url) URL.revokeObjectURL(url);
      url = null;
      setPdf(none);
    };
  }, [month]);
  return pdf;
}
