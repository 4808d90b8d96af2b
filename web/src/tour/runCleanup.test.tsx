import { render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, test, vi } from "vitest";
import { isDemoEvent, markDemoEvent } from "./markDemoEvent";
import { runCleanup } from "./runCleanup";

function Page({ onClick, onEscape }: { onClick: () => void; onEscape: (key: string) => void }) {
  const [search, setSearch] = useState("coffee");
  return (
    <div>
      <input
        aria-label="Search transactions"
        value={search}
        onChange={(event) => setSearch(event.target.value)}
      />
      <button type="button" data-demo="current-month" onClick={onClick}>
        This month
      </button>
      <button type="button" data-demo="add-goal" onKeyDown={(event) => onEscape(event.key)}>
        Add goal
      </button>
    </div>
  );
}

describe("runCleanup", () => {
  test("clears, clicks and sends a marked, bubbling Escape; missing targets are skipped", () => {
    const onClick = vi.fn();
    const onEscape = vi.fn();
    const atDocument = vi.fn();
    const listener = (event: KeyboardEvent) => atDocument(event.key, isDemoEvent(event));
    document.addEventListener("keydown", listener);
    render(<Page onClick={onClick} onEscape={onEscape} />);

    runCleanup([
      { kind: "clear", target: '[aria-label="Search transactions"]' },
      { kind: "clear", target: '[data-demo="current-month"]' },
      { kind: "click", target: '[data-demo="current-month"]' },
      { kind: "click", target: '[data-demo="gone"]' },
      { kind: "escape", target: '[data-demo="add-goal"]' },
      { kind: "escape", target: '[data-demo="gone"]' },
    ]);
    document.removeEventListener("keydown", listener);

    expect(screen.getByRole("textbox")).toHaveValue("");
    expect(onClick).toHaveBeenCalledOnce();
    expect(onEscape).toHaveBeenCalledExactlyOnceWith("Escape");
    expect(atDocument).toHaveBeenCalledExactlyOnceWith("Escape", true);
  });
});

describe("markDemoEvent", () => {
  test("marks only the event it is given, out of the page's sight", () => {
    const marked = new KeyboardEvent("keydown", { key: "Escape" });
    const other = new KeyboardEvent("keydown", { key: "Escape" });
    markDemoEvent(marked);
    expect(isDemoEvent(marked)).toBe(true);
    expect(isDemoEvent(other)).toBe(false);
    expect(Object.keys(marked)).toEqual(Object.keys(other));
  });
});
