import { render, screen } from "@testing-library/react";
import { userEvent } from "@testing-library/user-event";
import { afterEach, expect, test, vi } from "vitest";
import { recurringStream } from "../planning/testStreams";
import { MarqueeLabel } from "./MarqueeLabel";
import { StreamList } from "./StreamList";

const name = "Spotify Premium Family with a name longer than its row";

afterEach(() => vi.unstubAllGlobals());

test("a label at rest ends in an ellipsis box and carries its full name as the hover title", () => {
  render(<MarqueeLabel text={name} sliding={false} />);
  const label = screen.getByText(name);
  expect(label).toHaveClass("truncate");
  expect(label).toHaveAttribute("title", name);
});

const stream = recurringStream({
  id: "spotify",
  label: name,
  averageCents: -1_699,
  lastCents: -1_699,
  monthlyCents: 1_699,
});

/** The stream list with one long label whose line overflows its box by `hidden` px. */
function renderRow(hidden: number) {
  render(
    <StreamList
      streams={[stream]}
      selectedId={null}
      onSelect={() => {}}
      query=""
      onQuery={() => {}}
      showGone={false}
      onShowGone={() => {}}
    />,
  );
  const line = screen.getByText(name);
  Object.defineProperty(line, "clientWidth", { configurable: true, value: 200 });
  Object.defineProperty(line, "scrollWidth", { configurable: true, value: 200 + hidden });
  return { row: screen.getByRole("button", { name: new RegExp(name) }), line };
}

function preferReducedMotion(reduce: boolean) {
  vi.stubGlobal("matchMedia", (query: string) => ({
    matches: reduce && query === "(prefers-reduced-motion: reduce)",
  }));
}

// The line must already be there, unmoved, when its transform changes: only then does the
// browser run the transition instead of drawing the end at once. 100 px at 45 px a second is
// 2,222.2 ms, rounded to whole milliseconds.
test.each([
  ["hovered", (row: HTMLElement) => userEvent.hover(row), 90, "2000ms"],
  ["focused", async (row: HTMLElement) => row.focus(), 100, "2222ms"],
])(
  "a row %s slides the same line left by the hidden width at 45 px a second",
  async (_, point, hidden, duration) => {
    preferReducedMotion(false);
    const { row, line } = renderRow(hidden);
    expect(["", "translateX(0px)"]).toContain(line.style.transform);

    await point(row);

    expect(screen.getByText(name)).toBe(line);
    expect(line.style.transform).toBe(`translateX(-${hidden}px)`);
    expect(line.style.transition).toBe(`transform ${duration} linear`);
  },
);

test.each([
  ["a label that fits", 0, false],
  ["a cut label with reduced motion preferred", 90, true],
])("%s never slides", async (_, hidden, reduce) => {
  preferReducedMotion(reduce);
  const { row, line } = renderRow(hidden);
  await userEvent.hover(row);
  expect(["", "translateX(0px)"]).toContain(line.style.transform);
  expect(line).toHaveClass("truncate");
});

// Hover and focus are two reasons to slide: ending one while the other holds keeps it moving.
test.each([
  ["the pointer leaves a focused row", (row: HTMLElement) => userEvent.unhover(row)],
  ["a hovered row loses the focus", async (row: HTMLElement) => row.blur()],
])("the label keeps sliding when %s", async (_, end) => {
  preferReducedMotion(false);
  const { row, line } = renderRow(90);
  await userEvent.hover(row);
  row.focus();

  await end(row);

  expect(line.style.transform).toBe("translateX(-90px)");
});
