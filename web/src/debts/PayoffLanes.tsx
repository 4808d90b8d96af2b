import {
  type Announcements,
  closestCenter,
  DndContext,
  type DragEndEvent,
  KeyboardSensor,
  PointerSensor,
  type UniqueIdentifier,
  useSensor,
  useSensors,
} from "@dnd-kit/core";
import {
  arrayMove,
  SortableContext,
  sortableKeyboardCoordinates,
  useSortable,
  verticalListSortingStrategy,
} from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { GripVertical } from "lucide-react";
import { type CSSProperties, type ReactNode, useMemo, useState } from "react";
import type {
  Debt,
  PayoffLane,
  PayoffPlan,
  PayoffSchedule,
  PayoffStrategy,
} from "../planning/types";
import { useMeasuredWidth } from "../ui/useMeasuredWidth";
import { laneEndLabel } from "./monthLabel";
import { OwedChart } from "./OwedChart";
import {
  axisTicks,
  freedNote,
  interestWarning,
  laneSegments,
  type SegmentKey,
  spacedTicks,
  type TimelineAxis,
  timelineAxis,
} from "./timelineAxis";
import { readTimelineView, storeTimelineView, type TimelineView } from "./timelineView";

interface PayoffLanesProps {
  plan: PayoffPlan;
  debts: readonly Debt[];
  schedule: PayoffSchedule;
  today: string;
  strategy: PayoffStrategy;
  disabled: boolean;
  /** The account ids of the positioned lanes in their new order. */
  onReorder: (ids: string[]) => void;
  onToggleMinimumOnly: (accountId: string) => void;
}

const laneGrid = "grid grid-cols-[220px_minmax(0,1fr)_132px] items-center gap-x-4";

const segmentOpacity = {
  minimum: 0.3,
  extra: 0.7,
  boost: 1,
} as const satisfies Record<SegmentKey, number>;

const segmentLegend = {
  minimum: "Minimum only",
  extra: "Extra goes here",
  boost: "Extra plus freed minimums",
} as const satisfies Record<SegmentKey, string>;

const viewLabels = { lanes: "Lanes", balance: "Balance" } as const satisfies Record<
  TimelineView,
  string
>;

/** The timeline of the plan: one bar per debt on a month axis, or the owed chart. */
export function PayoffLanes(props: PayoffLanesProps) {
  const { plan, debts, schedule, today, strategy, disabled, onReorder } = props;
  const [view, setView] = useState<TimelineView>(readTimelineView);
  const axis = useMemo(() => timelineAxis(plan, today), [plan, today]);
  const nameOf = (id: UniqueIdentifier) =>
    debts.find((debt) => debt.accountId === id)?.name ?? String(id);

  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 4 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const positioned = plan.lanes.filter((lane) => lane.position !== null);
  const unpositioned = plan.lanes.filter((lane) => lane.position === null);
  const ids = positioned.map((lane) => lane.accountId);
  const custom = strategy === "CUSTOM";

  const announcements: Announcements = {
    onDragStart: ({ active }) => `Picked up ${nameOf(active.id)}.`,
    onDragOver: ({ active, over }) =>
      over
        ? `${nameOf(active.id)} is over ${nameOf(over.id)}.`
        : `${nameOf(active.id)} is not over a debt.`,
    onDragEnd: ({ active, over }) =>
      over
        ? `${nameOf(active.id)} dropped at ${nameOf(over.id)}.`
        : `${nameOf(active.id)} dropped.`,
    onDragCancel: ({ active }) => `Dragging ${nameOf(active.id)} was cancelled.`,
  };

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || over.id === active.id) return;
    const from = ids.indexOf(String(active.id));
    const to = ids.indexOf(String(over.id));
    if (from === -1 || to === -1) return;
    onReorder(arrayMove(ids, from, to));
  };

  const choose = (next: TimelineView) => {
    setView(next);
    storeTimelineView(next);
  };

  const row = (lane: PayoffLane, handle: ReactNode) => (
    <LaneRow key={lane.accountId} {...props} lane={lane} axis={axis} handle={handle} />
  );

  return (
    <section aria-label="Payoff timeline" className="flex flex-col gap-2">
      <div className={laneGrid}>
        <fieldset className="flex gap-1" aria-label="Timeline view">
          {(["lanes", "balance"] as const).map((option) => (
            <button
              key={option}
              type="button"
              aria-pressed={view === option}
              onClick={() => choose(option)}
              className={`rounded-md px-2.5 py-1 text-meta font-medium transition-colors ${
                view === option
                  ? "bg-accent-soft text-accent"
                  : "text-ink-secondary hover:text-ink-primary"
              }`}
            >
              {viewLabels[option]}
            </button>
          ))}
        </fieldset>
        {view === "lanes" && (
          <>
            <AxisTicks axis={axis} />
            <span className="font-mono text-tag tracking-[0.1em] text-ink-muted uppercase">
              Clears
            </span>
          </>
        )}
      </div>
      {view === "lanes" ? (
        <>
          <DndContext
            sensors={sensors}
            collisionDetection={closestCenter}
            onDragEnd={onDragEnd}
            accessibility={{ announcements }}
          >
            <SortableContext items={ids} strategy={verticalListSortingStrategy}>
              {positioned.map((lane, index) => (
                <SortableLane
                  key={lane.accountId}
                  id={lane.accountId}
                  index={index}
                  enabled={custom && !disabled}
                  name={nameOf(lane.accountId)}
                  showHandle={custom}
                >
                  {(handle) => row(lane, handle)}
                </SortableLane>
              ))}
            </SortableContext>
          </DndContext>
          {unpositioned.map((lane) => row(lane, custom ? <span className="w-5" /> : null))}
          <ul className="mt-1 flex flex-wrap gap-x-4 gap-y-1 text-label text-ink-secondary">
            {(["minimum", "extra", "boost"] as const).map((key) => (
              <li key={key} className="flex items-center gap-1.5">
                <span
                  aria-hidden="true"
                  className="inline-block h-2 w-4 rounded-xs bg-accent"
                  style={{ opacity: segmentOpacity[key] }}
                />
                {segmentLegend[key]}
              </li>
            ))}
          </ul>
        </>
      ) : (
        <OwedChart schedule={schedule} plan={plan} debts={debts} today={today} />
      )}
    </section>
  );
}

/** 10.5 px monospace: about 0.62 em a character. */
const tickLabelWidth = (label: string) => label.length * 6.5;

/** The axis labels that fit the row's width; measured again each time the lanes view opens. */
function AxisTicks({ axis }: { axis: TimelineAxis }) {
  const row = useMeasuredWidth(480);
  return (
    <div ref={row.ref} className="relative h-4 font-mono text-tag text-ink-muted">
      {spacedTicks(axisTicks(axis), row.width, tickLabelWidth).map((tick) => (
        <span
          key={tick.key}
          className="absolute top-0 whitespace-nowrap"
          style={tickStyle(tick.offset)}
        >
          {tick.label}
        </span>
      ))}
    </div>
  );
}

/** Offset 0 at the left edge, 1 flush right, others centred on their place. */
function tickStyle(offset: number): CSSProperties {
  if (offset === 0) return { left: 0 };
  if (offset === 1) return { right: 0 };
  return { left: `${offset * 100}%`, transform: "translateX(-50%)" };
}

interface SortableLaneProps {
  id: string;
  index: number;
  enabled: boolean;
  name: string;
  showHandle: boolean;
  children: (handle: ReactNode) => ReactNode;
}

function SortableLane({ id, index, enabled, name, showHandle, children }: SortableLaneProps) {
  const sortable = useSortable({ id, disabled: !enabled });
  const style: CSSProperties = {
    transform: CSS.Translate.toString(sortable.transform),
    transition: sortable.transition,
    position: "relative",
    zIndex: sortable.isDragging ? 10 : undefined,
  };
  const handle = showHandle ? (
    <button
      type="button"
      ref={sortable.setActivatorNodeRef}
      {...sortable.attributes}
      {...sortable.listeners}
      aria-label={`Drag ${name}`}
      disabled={!enabled}
      className="grid w-5 cursor-grab touch-none place-items-center text-ink-muted hover:text-ink-primary disabled:cursor-default disabled:opacity-40"
    >
      <GripVertical aria-hidden size={14} />
    </button>
  ) : null;
  return (
    <div
      ref={sortable.setNodeRef}
      style={style}
      data-sortable-index={index}
      className={sortable.isDragging ? "rounded-md bg-surface-card shadow-popover" : ""}
    >
      {children(handle)}
    </div>
  );
}

interface LaneRowProps extends PayoffLanesProps {
  lane: PayoffLane;
  axis: TimelineAxis;
  handle: ReactNode;
}

function LaneRow({ lane, axis, handle, plan, debts, disabled, onToggleMinimumOnly }: LaneRowProps) {
  const debt = debts.find((d) => d.accountId === lane.accountId);
  const name = debt?.name ?? lane.accountId;
  const segments = laneSegments(lane, axis);
  const boost = segments.find((segment) => segment.key === "boost");
  const note = boost ? freedNote(lane, plan.lanes, debts) : null;
  const subline = debt ? interestWarning(debt, lane) : null;
  return (
    <div className={`${laneGrid} py-1.5`}>
      <div className="flex min-w-0 items-center gap-2">
        {handle}
        {lane.position === null ? (
          <span className="w-5 shrink-0" />
        ) : (
          <span className="grid size-5 shrink-0 place-items-center rounded-full bg-surface-sunken font-mono text-tag text-ink-secondary">
            {lane.position}
          </span>
        )}
        <div className="min-w-0 flex-1">
          <div
            className={`truncate text-ui font-medium ${lane.minimumOnly ? "text-ink-muted" : "text-ink-primary"}`}
          >
            {name}
          </div>
          {subline && (
            <div
              className={`truncate text-caption ${subline.warning ? "text-warning" : "text-ink-secondary"}`}
            >
              {subline.text}
            </div>
          )}
        </div>
        {debt?.minimumPaymentCents != null && (
          <button
            type="button"
            aria-label={`Min only for ${name}`}
            aria-pressed={lane.minimumOnly}
            disabled={disabled}
            onClick={() => onToggleMinimumOnly(lane.accountId)}
            className={`shrink-0 rounded-md border px-1.5 py-0.5 text-tag font-medium transition-colors disabled:opacity-40 ${
              lane.minimumOnly
                ? "border-accent bg-accent-soft text-accent"
                : "border-border-subtle text-ink-secondary hover:text-ink-primary"
            }`}
          >
            Min only
          </button>
        )}
      </div>
      <div className="relative pb-4">
        <div
          data-testid={`payoff-lane-${lane.accountId}`}
          className="relative h-3 rounded-sm bg-surface-sunken"
        >
          {segments.map((segment) => (
            <span
              key={segment.key}
              data-segment={segment.key}
              className="absolute inset-y-0 bg-accent"
              style={{
                left: `${segment.start * 100}%`,
                width: `${(segment.end - segment.start) * 100}%`,
                opacity: segmentOpacity[segment.key],
              }}
            />
          ))}
          {boost && note && (
            <span
              aria-hidden="true"
              className="absolute -inset-y-0.5 w-px bg-ink-primary"
              style={{ left: `${boost.start * 100}%` }}
            />
          )}
        </div>
        {boost && note && (
          <span
            className="absolute top-3.5 text-tag whitespace-nowrap text-ink-secondary"
            style={{ left: `${boost.start * 100}%` }}
          >
            {note}
          </span>
        )}
      </div>
      <span className="text-meta tabular-nums text-ink-secondary">{laneEndLabel(lane)}</span>
    </div>
  );
}
