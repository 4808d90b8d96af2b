import { CalendarDays, ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState } from "react";
import { type DateRange, localDateString } from "../domain/dates";
import {
  type CalendarMonth,
  calendarMonthOf,
  monthTitle,
  monthWeeks,
  nextRange,
  paddedWeeks,
  rangeDayRole,
  rangeLabel,
  shiftMonth,
  weekdayInitials,
} from "../ui/calendar";
import { ghostButtonClass } from "../ui/classes";
import { useDismiss } from "../ui/useDismiss";
import { usePinnedPopover } from "../ui/usePopoverPlacement";

interface DateRangePickerProps {
  range: DateRange;
  /** True while the custom preset is the current one. */
  active: boolean;
  triggerClassName: string;
  onChange: (range: DateRange) => void;
  onActivate: () => void;
}

/** The month shown first: the range's, else last month so last month and this one show. */
function anchorMonth(range: DateRange, now: Date): CalendarMonth {
  const date = range.from || range.to;
  return date ? calendarMonthOf(date, now) : shiftMonth(calendarMonthOf(null, now), -1);
}

/**
 * The "Custom" preset: two months to pick a start and an end day. The popover is positioned
 * against the filter bar around it, not the trigger: the trigger's label turns into the range
 * as the days are picked, and the popover must stay under the pointer meanwhile.
 */
export function DateRangePicker({
  range,
  active,
  triggerClassName,
  onChange,
  onActivate,
}: DateRangePickerProps) {
  const [open, setOpen] = useState(false);
  const [anchor, setAnchor] = useState(() => anchorMonth(range, new Date()));
  const [hovered, setHovered] = useState<string | null>(null);
  const trigger = useRef<HTMLButtonElement>(null);
  const { ref: popover, pin } = usePinnedPopover<HTMLDivElement>(trigger);
  // Opened above its trigger, the popover keeps six week rows for every month so that its
  // arrows stay put as the months are stepped; it is measured that tall.
  const sixWeeks = pin === null || pin.above;
  const shown = open && active;
  const lastDay = localDateString();

  const wrapper = useDismiss(shown, () => setOpen(false));

  const pick = (day: string) => {
    const next = nextRange(range, day);
    onChange(next);
    if (next.to) {
      setOpen(false);
      setHovered(null);
    }
  };

  return (
    <div ref={wrapper}>
      <button
        ref={trigger}
        type="button"
        aria-label="Custom date range"
        aria-pressed={active}
        className={`${triggerClassName} inline-flex items-center gap-1.5`}
        onClick={() => {
          if (active) setOpen((was) => !was);
          else {
            onActivate();
            setOpen(true);
          }
        }}
      >
        <CalendarDays aria-hidden size={13} />
        {active && range.from ? rangeLabel(range.from, range.to) : "Custom"}
      </button>
      {shown && (
        <div
          ref={popover}
          style={{ left: pin?.left ?? 0, top: pin?.top ?? 0, maxHeight: pin?.maxHeight }}
          className="pop absolute z-30 flex flex-col gap-2 overflow-y-auto rounded-lg border border-border-subtle bg-surface-card p-3 shadow-popover"
        >
          <div className="flex justify-between">
            <button
              type="button"
              aria-label="Previous month"
              className={ghostButtonClass}
              onClick={() => setAnchor((m) => shiftMonth(m, -1))}
            >
              <ChevronLeft aria-hidden size={14} />
            </button>
            <button
              type="button"
              aria-label="Next month"
              className={ghostButtonClass}
              onClick={() => setAnchor((m) => shiftMonth(m, 1))}
            >
              <ChevronRight aria-hidden size={14} />
            </button>
          </div>
          <div className="flex gap-4">
            {[anchor, shiftMonth(anchor, 1)].map((month) => (
              <RangeMonth
                key={`${month.year}-${month.month}`}
                month={month}
                range={range}
                hovered={hovered}
                lastDay={lastDay}
                sixWeeks={sixWeeks}
                onHover={setHovered}
                onPick={pick}
              />
            ))}
          </div>
          <div className="flex items-center justify-between border-t border-border-hairline pt-2">
            <button
              type="button"
              className={ghostButtonClass}
              onClick={() => {
                onChange({ from: "", to: "" });
                setHovered(null);
              }}
            >
              Clear
            </button>
            <span className="text-meta text-ink-muted">{rangeLabel(range.from, range.to)}</span>
          </div>
        </div>
      )}
    </div>
  );
}

interface RangeMonthProps {
  month: CalendarMonth;
  range: DateRange;
  hovered: string | null;
  lastDay: string;
  /** Blank weeks after the last one, up to six. */
  sixWeeks: boolean;
  onHover: (day: string | null) => void;
  onPick: (day: string) => void;
}

const roleClasses = {
  start: "bg-accent text-surface",
  end: "bg-accent text-surface",
  inRange: "bg-accent-soft text-ink-primary",
  none: "text-ink-secondary enabled:hover:bg-surface-sunken",
} as const;

export function RangeMonth({
  month,
  range,
  hovered,
  lastDay,
  sixWeeks,
  onHover,
  onPick,
}: RangeMonthProps) {
  const weeks = monthWeeks(month.year, month.month);
  return (
    <div className="w-[196px]">
      <p className="mb-1 text-center text-ui font-medium text-ink-primary">{monthTitle(month)}</p>
      <div className="grid grid-cols-7 text-center text-tag text-ink-muted">
        {weekdayInitials.map((initial, index) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: two weekdays share an initial
          <span key={index}>{initial}</span>
        ))}
      </div>
      {(sixWeeks ? paddedWeeks(weeks) : weeks).map((week, row) => (
        // A week is known by its first day; a blank week by its place.
        <div key={week.find((day) => day !== null) ?? `blank-${row}`} className="grid grid-cols-7">
          {week.map((day, index) =>
            day === null ? (
              // biome-ignore lint/suspicious/noArrayIndexKey: blank cells have only their place
              <span key={`blank-${index}`} className="h-7" />
            ) : (
              <button
                key={day}
                type="button"
                disabled={day > lastDay}
                onPointerEnter={() => onHover(day)}
                onClick={() => onPick(day)}
                className={`h-7 rounded text-meta tabular disabled:opacity-30 ${roleClasses[rangeDayRole(day, range, hovered)]}`}
              >
                {Number(day.slice(8, 10))}
              </button>
            ),
          )}
        </div>
      ))}
    </div>
  );
}
