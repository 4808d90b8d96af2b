// The sentences of a month's insights: icon, words, value and their tones, one row per item.
import { categoryLabel } from "../domain/categories";
import { formatMoney } from "../domain/money";
import type {
  Anomaly,
  CategoryShift,
  RecapItem,
  ReportInsights,
  SubscriptionChange,
} from "./types";

export type InsightIcon =
  | "arrow-up-right"
  | "arrow-down-right"
  | "circle-plus"
  | "circle-alert"
  | "repeat-2"
  | "circle-pause"
  | "target"
  | "circle-check"
  | "percent"
  | "trending-up";

export type InsightTone = "negative" | "positive" | "accent" | "warning" | "muted" | "primary";

/** A piece of a sentence: muted, or a link. */
export type Segment = { text: string; muted?: boolean; to?: string };

export type InsightRow = {
  icon: InsightIcon;
  iconTone: InsightTone;
  segments: Segment[];
  value: string;
  valueTone: InsightTone;
};

export type InsightGroup = { label: string; rows: InsightRow[] };

const signed = (cents: number) => `${cents > 0 ? "+" : ""}${formatMoney(cents)}`;

export function shiftRow(shift: CategoryShift): InsightRow {
  const above = shift.deltaCents > 0;
  return {
    icon: above ? "arrow-up-right" : "arrow-down-right",
    iconTone: above ? "negative" : "positive",
    segments: [
      {
        text: `${categoryLabel(shift.category)} ran ${above ? "above" : "under"} its 3-month average`,
      },
      { text: ` (${formatMoney(shift.baselineCents)} avg)`, muted: true },
    ],
    value: `${above ? "+" : "-"}${formatMoney(Math.abs(shift.deltaCents))}`,
    valueTone: above ? "negative" : "positive",
  };
}

export function anomalyRow(anomaly: Anomaly): InsightRow {
  const link = {
    text: anomaly.merchant,
    to: `/transactions?open=${encodeURIComponent(anomaly.transactionId)}`,
  };
  const value = formatMoney(anomaly.amountCents);
  if (anomaly.kind === "new-merchant") {
    return {
      icon: "circle-plus",
      iconTone: "accent",
      segments: [link, { text: " — new merchant this month", muted: true }],
      value,
      valueTone: "primary",
    };
  }
  // Amounts may come signed (outflows negative) or as sizes; either way the ratio of the two is
  // only meaningful when the typical charge is not zero and shares the amount's sign.
  const quotient = anomaly.typicalCents === 0 ? 0 : anomaly.amountCents / anomaly.typicalCents;
  const ratio = quotient > 0 ? `${quotient.toFixed(1)}× your` : "above your";
  return {
    icon: "circle-alert",
    iconTone: "warning",
    segments: [
      link,
      { text: ` — ${ratio} typical ${categoryLabel(anomaly.category)} charge`, muted: true },
    ],
    value,
    valueTone: "primary",
  };
}

export function subscriptionRow(change: SubscriptionChange): InsightRow {
  switch (change.kind) {
    case "price-change": {
      const rose = change.newCents > change.oldCents;
      const tone = (change.direction === "OUTFLOW") === rose ? "negative" : "positive";
      const difference = change.newCents - change.oldCents;
      let value: string;
      if (change.oldCents > 0) {
        const percent = Math.round((difference / change.oldCents) * 100);
        value = `${percent > 0 ? "+" : ""}${percent}%`;
      } else {
        value = signed(difference);
      }
      return {
        icon: "repeat-2",
        iconTone: tone,
        segments: [
          { text: `${change.label} ${rose ? "increased" : "decreased"} ` },
          { text: formatMoney(change.oldCents), muted: true },
          { text: " → " },
          { text: formatMoney(change.newCents), muted: true },
        ],
        value,
        valueTone: tone,
      };
    }
    case "new-stream":
      return {
        icon: "circle-plus",
        iconTone: "accent",
        segments: [{ text: `${change.label} started this month` }],
        value: formatMoney(change.amountCents),
        valueTone: "primary",
      };
    default:
      return {
        icon: "circle-pause",
        iconTone: "muted",
        segments: [
          {
            text: `${change.label} did not ${change.direction === "INFLOW" ? "arrive" : "bill"} this month`,
          },
        ],
        value: `~${formatMoney(change.expectedCents)} expected`,
        valueTone: "muted",
      };
  }
}

export function recapRow(item: RecapItem): InsightRow | null {
  switch (item.kind) {
    case "over-budget":
      return {
        icon: "target",
        iconTone: "negative",
        segments: [
          { text: `${categoryLabel(item.category)} ended over its ` },
          { text: formatMoney(item.limitCents), muted: true },
          { text: " limit" },
        ],
        value: `+${formatMoney(item.overCents)}`,
        valueTone: "negative",
      };
    case "budgets-kept":
      return {
        icon: "circle-check",
        iconTone: "positive",
        segments: [{ text: `You kept ${item.kept} of ${item.total} budgets` }],
        value: `${item.kept}/${item.total}`,
        valueTone: "positive",
      };
    case "savings-rate": {
      const rate = Math.round(item.rate * 100);
      const tone = item.rate >= 0 ? "positive" : "negative";
      return {
        icon: "percent",
        iconTone: tone,
        segments: [
          { text: `Savings rate ${rate}%` },
          {
            text: ` — ${formatMoney(item.netCents)} of ${formatMoney(item.inCents)} income`,
            muted: true,
          },
        ],
        value: `${rate}%`,
        valueTone: tone,
      };
    }
    case "net-worth": {
      const up = item.changeCents > 0;
      return {
        icon: "trending-up",
        iconTone: up ? "positive" : "negative",
        segments: [{ text: `Net worth went ${up ? "up" : "down"} this month` }],
        value: `${up ? "+" : "-"}${formatMoney(Math.abs(item.changeCents))}`,
        valueTone: up ? "positive" : "negative",
      };
    }
    default:
      return null;
  }
}

/** The groups with items, in their fixed order. */
export function insightGroups(insights: ReportInsights): InsightGroup[] {
  const groups: InsightGroup[] = [
    { label: "Category shifts", rows: insights.categoryShifts.map(shiftRow) },
    { label: "Anomalies", rows: insights.anomalies.map(anomalyRow) },
    { label: "Subscription changes", rows: insights.subscriptionChanges.map(subscriptionRow) },
    {
      label: "Budget & savings recap",
      rows: insights.recap.flatMap((item) => recapRow(item) ?? []),
    },
  ];
  return groups.filter((group) => group.rows.length > 0);
}

/** How many insights the month has: every item of the four lists. */
export function insightCount(insights: ReportInsights): number {
  return (
    insights.categoryShifts.length +
    insights.anomalies.length +
    insights.subscriptionChanges.length +
    insights.recap.length
  );
}
