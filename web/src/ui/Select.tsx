import { Check, ChevronDown } from "lucide-react";
import { Fragment, type KeyboardEvent, useEffect, useId, useRef, useState } from "react";
import { listboxMaxHeight, usePopoverPlacement } from "./usePopoverPlacement";

export interface SelectOption<V extends string | number = string> {
  value: V;
  label: string;
  /** Consecutive options with the same group share one header. */
  group?: string;
}

interface SelectProps<V extends string | number> {
  value: V;
  options: readonly SelectOption<V>[];
  /** The accessible name of the button and of its list. */
  label: string;
  onChange: (value: V) => void;
  disabled?: boolean;
  className?: string;
}

interface OptionGroup<V extends string | number> {
  name: string | undefined;
  entries: { option: SelectOption<V>; index: number }[];
}

export function groupOptions<V extends string | number>(
  options: readonly SelectOption<V>[],
): OptionGroup<V>[] {
  const groups: OptionGroup<V>[] = [];
  options.forEach((option, index) => {
    const current = groups[groups.length - 1];
    if (current && current.name === option.group) current.entries.push({ option, index });
    else groups.push({ name: option.group, entries: [{ option, index }] });
  });
  return groups;
}

/** A button that opens a list of options, following the listbox pattern. */
export function Select<V extends string | number>({
  value,
  options,
  label,
  onChange,
  disabled = false,
  className = "h-7.5",
}: SelectProps<V>) {
  const listId = useId();
  const wrapper = useRef<HTMLDivElement>(null);
  const optionNodes = useRef(new Map<number, HTMLElement>());
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState(0);
  const placement = usePopoverPlacement<HTMLDivElement>();

  const selectedIndex = options.findIndex((option) => option.value === value);
  const shown = options[selectedIndex] ?? options[0];
  const optionId = (index: number) => `${listId}-opt-${index}`;
  const last = options.length - 1;

  const openList = () => {
    setActive(Math.max(selectedIndex, 0));
    setOpen(true);
  };
  const pick = (index: number) => {
    const option = options[index];
    if (!option) return;
    setOpen(false);
    onChange(option.value);
  };

  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: PointerEvent) => {
      if (event.target instanceof Node && !wrapper.current?.contains(event.target)) setOpen(false);
    };
    document.addEventListener("pointerdown", onPointerDown);
    return () => document.removeEventListener("pointerdown", onPointerDown);
  }, [open]);

  useEffect(() => {
    // scrollIntoView is missing where there is no layout (tests).
    if (open) optionNodes.current.get(active)?.scrollIntoView?.({ block: "nearest" });
  }, [open, active]);

  const onKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (!open) {
      if (event.key === "Enter" || event.key === " " || event.key === "ArrowDown") {
        event.preventDefault();
        openList();
      }
      return;
    }
    const move: Record<string, () => void> = {
      ArrowDown: () => setActive((i) => Math.min(i + 1, last)),
      ArrowUp: () => setActive((i) => Math.max(i - 1, 0)),
      Home: () => setActive(0),
      End: () => setActive(Math.max(last, 0)),
      Enter: () => pick(active),
      " ": () => pick(active),
      Escape: () => {
        // Only the list closes, not a drawer or dialog around it.
        event.stopPropagation();
        setOpen(false);
      },
    };
    if (event.key === "Tab") {
      setOpen(false);
      return;
    }
    const handler = move[event.key];
    if (handler) {
      event.preventDefault();
      handler();
    }
  };

  const hasActive = open && active >= 0 && active <= last;

  return (
    // The button fills its wrapper, so the list, placed against the wrapper, lines up with
    // the button's right edge also where a form column stretches the wrapper.
    <div ref={wrapper} className="relative inline-flex flex-col">
      <button
        type="button"
        role="combobox"
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-label={label}
        aria-controls={open ? listId : undefined}
        aria-activedescendant={hasActive ? optionId(active) : undefined}
        disabled={disabled}
        onClick={() => (open ? setOpen(false) : openList())}
        onKeyDown={onKeyDown}
        className={`flex items-center gap-1.5 rounded-md border bg-surface-card px-2.5 text-ui whitespace-nowrap transition-colors duration-200 disabled:opacity-40 enabled:active:opacity-80 ${className} ${
          open
            ? "border-accent text-ink-primary"
            : "border-border-subtle text-ink-secondary enabled:hover:border-ink-muted"
        }`}
      >
        <span className="min-w-0 flex-1 truncate text-left">{shown?.label}</span>
        <ChevronDown
          aria-hidden
          size={14}
          className={`shrink-0 transition-transform duration-200 ${open ? "rotate-180" : ""}`}
        />
      </button>
      {open && (
        <div
          ref={placement.ref}
          id={listId}
          role="listbox"
          aria-label={label}
          tabIndex={-1}
          style={{ maxHeight: placement.maxHeight ?? listboxMaxHeight }}
          // Keep the focus on the button, which carries the active option.
          onMouseDown={(event) => event.preventDefault()}
          className={`scroll-slim absolute right-0 z-30 min-w-full overflow-y-auto rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover ${
            placement.above ? "bottom-full mb-1" : "top-full mt-1"
          }`}
        >
          {groupOptions(options).map((group) => {
            const items = group.entries.map(({ option, index }) => {
              const selected = option.value === value;
              return (
                // Keys reach the options through the button's active descendant.
                // biome-ignore lint/a11y/useKeyWithClickEvents: see above
                <div
                  key={index}
                  ref={(node) => {
                    if (node) optionNodes.current.set(index, node);
                    else optionNodes.current.delete(index);
                  }}
                  id={optionId(index)}
                  role="option"
                  aria-selected={selected}
                  tabIndex={-1}
                  onPointerMove={() => setActive(index)}
                  onClick={() => pick(index)}
                  className={`flex cursor-default items-center gap-2 px-2.5 py-1.5 text-ui whitespace-nowrap ${
                    index === active ? "bg-surface-sunken text-ink-primary" : "text-ink-secondary"
                  }`}
                >
                  {selected ? (
                    <Check aria-hidden size={13} className="shrink-0 text-accent" />
                  ) : (
                    <span aria-hidden="true" className="w-[13px] shrink-0" />
                  )}
                  {option.label}
                </div>
              );
            });
            const key = group.entries[0]?.index;
            if (!group.name) return <Fragment key={key}>{items}</Fragment>;
            return (
              // A listbox groups its options with role "group"; a fieldset holds form controls.
              // biome-ignore lint/a11y/useSemanticElements: see above
              <div key={key} role="group" aria-label={group.name}>
                <div
                  aria-hidden="true"
                  className="px-2.5 pt-2 pb-1 font-mono text-micro tracking-[0.1em] text-ink-muted uppercase"
                >
                  {group.name}
                </div>
                {items}
              </div>
            );
          })}
        </div>
      )}
    </div>
  );
}
