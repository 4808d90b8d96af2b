import { type ChangeEvent, useLayoutEffect, useRef, useState } from "react";
import { compactInputClass } from "./classes";
import { amountCharsBefore, caretAfterAmountChars, formatAmountInput } from "./parsers";

interface MoneyInputProps {
  id: string;
  /** The field's text, as `formatAmountInput` writes it ("1,234.5"). */
  value: string;
  placeholder?: string;
  onChange: (value: string) => void;
}

/** A dollar amount field that groups thousands while the person types. */
export function MoneyInput({ id, value, placeholder = "10,000", onChange }: MoneyInputProps) {
  const input = useRef<HTMLInputElement>(null);
  // A new object each change, so the caret is placed even when the text comes back unchanged.
  const [caret, setCaret] = useState<{ amountChars: number } | null>(null);

  useLayoutEffect(() => {
    const node = input.current;
    if (!caret || !node || node.ownerDocument.activeElement !== node) return;
    const position = caretAfterAmountChars(node.value, caret.amountChars);
    node.setSelectionRange(position, position);
  }, [caret]);

  const onInput = (event: ChangeEvent<HTMLInputElement>) => {
    const typed = event.target.value;
    const at = event.target.selectionStart ?? typed.length;
    // Count what the formatter keeps before the caret, so a "0" it adds in front of a
    // lone point, or leading zeros it drops, cannot move the caret to the wrong digit.
    const keptBefore = formatAmountInput(typed.slice(0, at));
    setCaret({ amountChars: amountCharsBefore(keptBefore, keptBefore.length) });
    onChange(formatAmountInput(typed));
  };

  return (
    <div className="relative">
      <span
        aria-hidden="true"
        className="pointer-events-none absolute top-1/2 left-2.5 -translate-y-1/2 text-ui text-ink-muted"
      >
        $
      </span>
      <input
        ref={input}
        id={id}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        placeholder={placeholder}
        value={value}
        onChange={onInput}
        className={`${compactInputClass} w-full pl-5 tabular-nums`}
      />
    </div>
  );
}
