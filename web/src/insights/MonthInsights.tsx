import {
  ArrowDownRight,
  ArrowUpRight,
  CircleAlert,
  CircleCheck,
  CirclePause,
  CirclePlus,
  type LucideIcon,
  Percent,
  Repeat2,
  Target,
  TrendingUp,
} from "lucide-react";
import { useEffect } from "react";
import { Link } from "react-router";
import { cardClass, monoLabelClass } from "../ui/classes";
import { insightsPath, parseInsights } from "./api";
import {
  type InsightIcon,
  type InsightRow,
  type InsightTone,
  insightCount,
  insightGroups,
} from "./insightRows";
import { reportMonthTitle } from "./reports";
import { useApiData } from "./useApiData";

const icons = {
  "arrow-up-right": ArrowUpRight,
  "arrow-down-right": ArrowDownRight,
  "circle-plus": CirclePlus,
  "circle-alert": CircleAlert,
  "repeat-2": Repeat2,
  "circle-pause": CirclePause,
  target: Target,
  "circle-check": CircleCheck,
  percent: Percent,
  "trending-up": TrendingUp,
} as const satisfies Record<InsightIcon, LucideIcon>;

const toneClasses = {
  negative: "text-negative",
  positive: "text-positive",
  accent: "text-accent",
  warning: "text-warning",
  muted: "text-ink-muted",
  primary: "text-ink-primary",
} as const satisfies Record<InsightTone, string>;

function Row({ row }: { row: InsightRow }) {
  const Icon = icons[row.icon];
  return (
    <li className="flex items-start gap-2.5 py-1.5 text-body">
      <Icon
        aria-hidden="true"
        size={15}
        className={`mt-0.5 shrink-0 ${toneClasses[row.iconTone]}`}
      />
      <span className="min-w-0 flex-1 text-ink-primary">
        {row.segments.map((segment, i) => {
          const key = `${i}-${segment.text}`;
          if (segment.to) {
            return (
              <Link
                key={key}
                to={segment.to}
                className="font-medium underline-offset-2 hover:underline"
              >
                {segment.text}
              </Link>
            );
          }
          return (
            <span key={key} className={segment.muted ? "text-ink-muted" : undefined}>
              {segment.text}
            </span>
          );
        })}
      </span>
      <span className={`shrink-0 font-medium tabular-nums ${toneClasses[row.valueTone]}`}>
        {row.value}
      </span>
    </li>
  );
}

/**
 * The month's insights as sentences; nothing while they load or when they fail. `onSettled` is
 * told once they have come or failed.
 */
export function MonthInsights({ month, onSettled }: { month: string; onSettled?: () => void }) {
  const { data, error } = useApiData(insightsPath(month), parseInsights);
  const settled = data !== null || error !== null;
  useEffect(() => {
    if (settled) onSettled?.();
  }, [settled, onSettled]);
  if (!data) return null;
  const count = insightCount(data);
  const groups = insightGroups(data);
  return (
    <section
      data-tour="report-insights"
      aria-label="Insights"
      className={`${cardClass} flex flex-col gap-3`}
    >
      <div>
        <h3 className="text-lead font-semibold text-ink-primary">Insights</h3>
        <p className="text-meta text-ink-muted">
          {count} {count === 1 ? "insight" : "insights"} · {reportMonthTitle(month)}
        </p>
      </div>
      {count === 0 ? (
        <p className="text-body text-ink-secondary">No notable changes this month.</p>
      ) : (
        groups.map((group) => (
          <div key={group.label}>
            <p className={`${monoLabelClass} text-ink-muted`}>{group.label}</p>
            <ul>
              {group.rows.map((row, i) => (
                // Items carry no id of their own; their place in the list is stable.
                // biome-ignore lint/suspicious/noArrayIndexKey: see above
                <Row key={i} row={row} />
              ))}
            </ul>
          </div>
        ))
      )}
    </section>
  );
}
