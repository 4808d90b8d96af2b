import { Minus, Plus } from "lucide-react";
import { type KeyboardEvent, useState } from "react";
import { centsToInput, formatMoney } from "../domain/money";
import { maxExtraCents } from "../planning/payoff";
import {
  compactInputClass,
  fieldLabelClass,
  ghostButtonClass,
  secondaryButtonClass,
} from "../ui/classes";
import { clampExtra, extraStepCents, extraText, parseExtra, quickAddCents } from "./extraText";

interface ExtraPaymentControlProps {
  value: number;
  saved: number;
  disabled: boolean;
  onChange: (cents: number) => void;
}

const stepButtonClass = `${secondaryButtonClass} grid size-7.5 place-items-center px-0 py-0`;

/** The extra paid each month beyond the minimums: typed, stepped, or added in quick amounts. */
export function ExtraPaymentControl({
  value,
  saved,
  disabled,
  onChange,
}: ExtraPaymentControlProps) {
  // What the member typed, shown while it still reads as the current value; a change from
  // anywhere else (a button, an arrow key, an answer) or leaving the field shows the value.
  const [typed, setTyped] = useState<string | null>(null);
  const shown = typed !== null && parseExtra(typed) === value ? typed : extraText(value);

  const set = (cents: number) => {
    setTyped(null);
    onChange(clampExtra(cents));
  };
  const onType = (text: string) => {
    const cents = parseExtra(text);
    if (cents === null) return;
    setTyped(text);
    onChange(cents);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
    event.preventDefault();
    set(value + (event.key === "ArrowUp" ? extraStepCents : -extraStepCents));
  };

  return (
    <div className="flex flex-col gap-1.5">
      <label htmlFor="payoff-extra" className={fieldLabelClass}>
        Extra a month
      </label>
      <div className="flex flex-wrap items-center gap-1.5">
        <button
          type="button"
          aria-label="Decrease extra by $25"
          disabled={disabled || value <= 0}
          onClick={() => set(value - extraStepCents)}
          className={stepButtonClass}
        >
          <Minus aria-hidden size={14} />
        </button>
        <div className="relative">
          <span
            aria-hidden="true"
            className="pointer-events-none absolute top-1/2 left-2.5 -translate-y-1/2 text-ui text-ink-muted"
          >
            $
          </span>
          <input
            id="payoff-extra"
            type="text"
            inputMode="decimal"
            autoComplete="off"
            value={shown}
            onChange={(event) => onType(event.target.value)}
            onBlur={() => setTyped(null)}
            onKeyDown={onKeyDown}
            className={`${compactInputClass} w-28 pl-5 tabular-nums`}
          />
        </div>
        <button
          type="button"
          aria-label="Increase extra by $25"
          disabled={disabled || value >= maxExtraCents}
          onClick={() => set(value + extraStepCents)}
          className={stepButtonClass}
        >
          <Plus aria-hidden size={14} />
        </button>
        {quickAddCents.map((cents) => (
          <button
            key={cents}
            type="button"
            disabled={disabled}
            onClick={() => set(value + cents)}
            className={secondaryButtonClass}
          >
            +${centsToInput(cents)}
          </button>
        ))}
        <button
          type="button"
          aria-label="Clear extra"
          disabled={disabled || value === 0}
          onClick={() => set(0)}
          className={ghostButtonClass}
        >
          Clear
        </button>
      </div>
      {/* Reset shares the caption's line, at its right end: were it to follow Clear, the group
          (right-aligned beside the strategies) would widen and slide every step button sideways
          under a pointer about to press it again. Its negative margin keeps the line's height. */}
      <div className="flex flex-row-reverse flex-wrap items-center gap-x-3">
        {value !== saved && (
          <button
            type="button"
            aria-label={`Reset extra to ${formatMoney(saved)}`}
            onClick={() => set(saved)}
            className={`${ghostButtonClass} -my-1.5`}
          >
            Reset to {formatMoney(saved)}
          </button>
        )}
        <p className="mr-auto text-label text-ink-muted">
          Steps of <span className="tabular-nums">$25</span> · arrow keys work too
        </p>
      </div>
    </div>
  );
}
