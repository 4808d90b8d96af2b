import { act, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { playDemoScript } from "./playDemoScript";
import type { DemoScript } from "./types";

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

/** A controlled search box, as the pages have: it only sees values that reach React. */
function Search({ seen }: { seen: string[] }) {
  const [value, setValue] = useState("");
  return (
    <input
      aria-label="Search"
      value={value}
      onChange={(event) => {
        seen.push(event.target.value);
        setValue(event.target.value);
      }}
    />
  );
}

function cursorElement(): HTMLElement {
  const cursor = document.createElement("div");
  document.body.append(cursor);
  return cursor;
}

/** Whether the promise has settled once pending callbacks ran. */
async function settled(promise: Promise<unknown>): Promise<boolean> {
  let done = false;
  void promise.then(
    () => (done = true),
    () => (done = true),
  );
  await act(async () => {});
  return done;
}

const advance = (ms: number) => act(async () => vi.advanceTimersByTimeAsync(ms));

describe("playDemoScript", () => {
  test("typing moves the cursor for 600 ms, then sets one more character every 90 ms", async () => {
    const seen: string[] = [];
    render(<Search seen={seen} />);
    const input = screen.getByRole("textbox");
    input.getBoundingClientRect = () => DOMRect.fromRect({ x: 100, y: 40, width: 200, height: 30 });
    const cursor = cursorElement();
    const player = playDemoScript(
      { script: [{ kind: "type", target: '[aria-label="Search"]', text: "coffee" }] },
      cursor,
    );
    expect(cursor.style.opacity).toBe("1");
    expect(cursor.style.transform).toBe("translate(200px, 55px)");
    await advance(599);
    expect(seen).toEqual([]);
    await advance(1);
    expect(seen).toEqual(["c"]);
    expect(document.activeElement).toBe(input);
    await advance(5 * 90);
    expect(seen).toEqual(["c", "co", "cof", "coff", "coffe", "coffee"]);
    // The last character has its 90 ms too: 600 + 6 × 90 in all.
    await advance(89);
    expect(await settled(player.done)).toBe(false);
    await advance(1);
    expect(await settled(player.done)).toBe(true);
    expect(input).toHaveValue("coffee");
    expect(cursor.style.opacity).toBe("0");
  });

  test("a click presses the cursor for 160 ms, clicks, and waits 160 ms more", async () => {
    const onClick = vi.fn();
    render(
      <button type="button" data-demo="range-1y" onClick={onClick}>
        1Y
      </button>,
    );
    const cursor = cursorElement();
    const player = playDemoScript(
      { script: [{ kind: "click", target: '[data-demo="range-1y"]' }] },
      cursor,
    );
    await advance(600);
    expect(cursor.dataset.pressed).toBe("true");
    await advance(159);
    expect(onClick).not.toHaveBeenCalled();
    await advance(1);
    expect(cursor.dataset.pressed).toBeUndefined();
    expect(onClick).toHaveBeenCalledOnce();
    await advance(159);
    expect(await settled(player.done)).toBe(false);
    await advance(1);
    expect(await settled(player.done)).toBe(true);
  });

  test("a missing target is skipped at once", async () => {
    const seen: string[] = [];
    render(<Search seen={seen} />);
    const player = playDemoScript(
      {
        script: [
          { kind: "click", target: '[data-demo="gone"]' },
          { kind: "type", target: '[data-demo="gone"]', text: "abc" },
          { kind: "type", target: '[aria-label="Search"]', text: "n" },
        ],
      },
      cursorElement(),
    );
    await advance(600);
    expect(seen).toEqual(["n"]);
    await advance(90);
    expect(await settled(player.done)).toBe(true);
  });

  const cleanupScript = (onClean: () => void): DemoScript => {
    render(
      <button type="button" data-demo="current-month" onClick={onClean}>
        This month
      </button>,
    );
    return {
      script: [{ kind: "pause", ms: 1_000 }],
      cleanup: [{ kind: "click", target: '[data-demo="current-month"]' }],
    };
  };

  test("cancel cleans up at once, once, and ends the script at its next wait", async () => {
    const onClean = vi.fn();
    const cursor = cursorElement();
    const player = playDemoScript(cleanupScript(onClean), cursor);
    await advance(300);
    player.cancel();
    expect(onClean).toHaveBeenCalledOnce();
    expect(cursor.style.opacity).toBe("0");
    player.cancel();
    await advance(700);
    expect(await settled(player.done)).toBe(true);
    expect(onClean).toHaveBeenCalledOnce();
  });

  test("a script that runs to its end cleans up once, even when cancelled afterwards", async () => {
    const onClean = vi.fn();
    const player = playDemoScript(cleanupScript(onClean), cursorElement());
    await advance(1_000);
    expect(await settled(player.done)).toBe(true);
    expect(onClean).toHaveBeenCalledOnce();
    player.cancel();
    expect(onClean).toHaveBeenCalledOnce();
  });
});
