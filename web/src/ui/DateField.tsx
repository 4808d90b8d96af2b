import { CalendarDays, ChevronLeft, ChevronRight } from "lucide-react";
import { type KeyboardEvent, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { dayNumber, formatYmd, monthKey } from "../domain/dates";
import {
  type CalendarMonth,
  calendarMonthOf,
  monthTitle,
  monthWeeks,
  paddedWeeks,
  shiftMonth,
  weekdayInitials,
} from "./calendar";
import { cardClass, compactInputClass, ghostButtonClass } from "./classes";
import { parseDateInput } from "./parsers";
import { useDismiss } from "./useDismiss";
import { popoverMinHeight, usePopoverPlacement } from "./usePopoverPlacement";

interface DateFieldProps {
  id: string;
  /** Whatever the person typed; a YYYY-MM-DD text once it is read as a date. */
  value: string;
  onChange: (value: string) => void;
  /** The person left the field or pressed Enter in it: the text stands as they meant it. */
  onLeave?: (value: string) => void;
  /** The first and last day (YYYY-MM-DD) the calendar offers; the days outside cannot be picked. */
  firstDay?: string;
  lastDay?: string;
}

const iconButtonClass =
  "grid size-6 place-items-center rounded-md text-ink-secondary transition-colors hover:bg-surface-sunken hover:text-ink-primary focus-visible:outline-2 focus-visible:outline-accent";

/** A typed date field (2024-03-05 or 3/5/2024) with a calendar popover. */
export function DateField({ id, value, onChange, onLeave, firstDay, lastDay }: DateFieldProps) {
  const toggle = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const [month, setMonth] = useState<CalendarMonth>(() => calendarMonthOf(null, new Date()));
  const placement = usePopoverPlacement<HTMLDivElement>();
  const selected = parseDateInput(value);
  const offered = (date: string) =>
    (firstDay === undefined || date >= firstDay) && (lastDay === undefined || date <= lastDay);
  // Months before the first or after the last day hold nothing to pick.
  const shownMonth = monthKey(formatYmd(month.year, month.month, 1));
  const earliest = firstDay !== undefined && shownMonth <= monthKey(firstDay);
  const latest = lastDay !== undefined && shownMonth >= monthKey(lastDay);

  const close = () => {
    setOpen(false);
    toggle.current?.focus();
  };
  const choose = (date: string) => {
    onChange(date);
    close();
  };

  // Escape gives the focus back to the calendar button; a press outside leaves it where it lands.
  const wrapper = useDismiss(open, (by) => (by === "escape" ? close() : setOpen(false)));

  const onBlur = () => {
    const date = parseDateInput(value);
    if (date !== null && date !== value.trim()) onChange(date);
    onLeave?.(value);
  };

  // Enter submits the form in the same keystroke, before any blur: commit the typed date first
  // (and let the form's owner see it) so a submit never reads "3/5/2027" where a date belongs.
  // The submit itself stays the browser's own, which goes through the form's default button
  // only while it is enabled: Enter never sends what a click could not.
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "Enter") return;
    const date = parseDateInput(value);
    if (date !== null && date !== value) flushSync(() => onChange(date));
    onLeave?.(value);
  };

  // Opened above its field, the calendar stands on the field and grows upwards: six week rows
  // for every month keep its top, and so its month arrows, still while the months are
  // stepped. Grown after it was placed, it stays within the room above.
  const weeks = monthWeeks(month.year, month.month);
  const shownWeeks = placement.above ? paddedWeeks(weeks) : weeks;
  const maxHeight =
    placement.above && placement.room !== undefined
      ? Math.max(placement.room, popoverMinHeight)
      : placement.maxHeight;

  const onToggle = () => {
    if (!open) setMonth(calendarMonthOf(parseDateInput(value), new Date()));
    setOpen(!open);
  };

  return (
    <div ref={wrapper} className="relative">
      <input
        id={id}
        type="text"
        inputMode="numeric"
        placeholder="2027-04-01"
        autoComplete="off"
        value={value}
        onChange={(event) => onChange(event.target.value)}
        onBlur={onBlur}
        onKeyDown={onKeyDown}
        className={`${compactInputClass} w-full pr-8`}
      />
      <button
        ref={toggle}
        type="button"
        aria-label="Open the calendar"
        aria-expanded={open}
        onClick={onToggle}
        className={`absolute top-1/2 right-1 -translate-y-1/2 ${iconButtonClass}`}
      >
        <CalendarDays aria-hidden size={14} />
      </button>
      {open && (
        <div
          ref={placement.ref}
          style={{ maxHeight }}
          className={`${cardClass} absolute right-0 z-20 overflow-y-auto shadow-popover ${
            placement.above ? "bottom-full mb-1" : "top-full mt-1"
          }`}
        >
          <div className="mb-2 flex items-center justify-between gap-2">
            <button
              type="button"
              aria-label="Previous month"
              disabled={earliest}
              onClick={() => setMonth((m) => shiftMonth(m, -1))}
              className={`${iconButtonClass} disabled:opacity-40`}
            >
              <ChevronLeft aria-hidden size={14} />
            </button>
            <span className="text-ui font-medium text-ink-primary">{monthTitle(month)}</span>
            <button
              type="button"
              aria-label="Next month"
              disabled={latest}
              onClick={() => setMonth((m) => shiftMonth(m, 1))}
              className={`${iconButtonClass} disabled:opacity-40`}
            >
              <ChevronRight aria-hidden size={14} />
            </button>
          </div>
          <div className="grid w-[196px] grid-cols-7 text-center">
            {weekdayInitials.map((initial, index) => (
              <span
                // The initials repeat (T, S), so their position is the key.
                // biome-ignore lint/suspicious/noArrayIndexKey: fixed list
                key={index}
                aria-hidden="true"
                className="font-mono text-micro leading-7 text-ink-muted"
              >
                {initial}
              </span>
            ))}
            {shownWeeks.flat().map((date, index) =>
              date === null ? (
                // biome-ignore lint/suspicious/noArrayIndexKey: blank cells have no identity
                <span key={`blank-${index}`} className="h-7" />
              ) : (
                <button
                  key={date}
                  type="button"
                  disabled={!offered(date)}
                  onClick={() => choose(date)}
                  className={`h-7 rounded-md text-meta tabular-nums transition-colors ${
                    date === selected
                      ? "bg-accent-soft font-semibold text-accent"
                      : "text-ink-primary enabled:hover:bg-surface-sunken"
                  } disabled:text-ink-muted disabled:opacity-40`}
                >
                  {dayNumber(date)}
                </button>
              ),
            )}
          </div>
          <button
            type="button"
            onClick={() => choose("")}
            className={`${ghostButtonClass} mt-2 w-full`}
          >
            Clear
          </button>
        </div>
      )}
    </div>
  );
}
