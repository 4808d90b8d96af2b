import { type Direction, directionLabels } from "./manualFields";

interface DirectionToggleProps {
  id: string;
  value: Direction;
  onChange: (direction: Direction) => void;
  /** A debt account says "Charge" and "Payment". */
  debt?: boolean;
}

const directions: readonly Direction[] = ["OUT", "IN"];

/** Whether money leaves or comes in: two pressed-state buttons. */
export function DirectionToggle({ id, value, onChange, debt = false }: DirectionToggleProps) {
  const labels = directionLabels[debt ? "debt" : "asset"];
  return (
    <fieldset id={id} aria-label="Direction" className="m-0 flex min-w-0 gap-1 border-0 p-0">
      {directions.map((direction) => (
        <button
          key={direction}
          type="button"
          aria-pressed={value === direction}
          onClick={() => onChange(direction)}
          className={`h-7.5 flex-1 rounded-md border px-2.5 text-meta transition-colors ${
            value === direction
              ? "border-accent bg-accent-soft font-medium text-ink-primary"
              : "border-border-subtle text-ink-secondary hover:bg-surface-sunken"
          }`}
        >
          {labels[direction]}
        </button>
      ))}
    </fieldset>
  );
}
