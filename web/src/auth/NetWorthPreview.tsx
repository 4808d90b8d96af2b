import { useMemo, useState } from "react";
import { NetWorthHeader } from "../insights/NetWorthHeader";
import type { NetWorthRange } from "../ledger/netWorth";
import { previewPoints, previewSeries, previewToday } from "./previewSeries";

const latest = previewSeries[previewSeries.length - 1];

/** The net-worth header on sample data, beside the sign-in form. */
export function NetWorthPreview() {
  const [range, setRange] = useState<NetWorthRange>("3m");
  const points = useMemo(() => previewPoints(range), [range]);
  return (
    <figure className="login-preview" aria-label="Net worth preview with sample data">
      <NetWorthHeader
        netCents={latest?.netCents ?? 0}
        assetCents={latest?.assetCents ?? 0}
        debtCents={latest?.debtCents ?? 0}
        points={points}
        trackingSince={previewSeries[0]?.date ?? null}
        range={range}
        today={previewToday}
        loading={false}
        onRangeChange={setRange}
      />
    </figure>
  );
}
