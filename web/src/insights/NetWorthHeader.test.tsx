import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { NetWorthPoint } from "../ledger/netWorth";
import { NetWorthHeader, type NetWorthHeaderProps } from "./NetWorthHeader";

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2026, 8, 12, 15, 0)); // local Sep 12, 2026
});
afterEach(() => {
  vi.useRealTimers();
});

const point = (date: string, netCents: number, debtCents = 0): NetWorthPoint => ({
  date,
  netCents,
  assetCents: netCents - debtCents,
  debtCents,
});

function renderHeader(props: Partial<NetWorthHeaderProps>) {
  const onRangeChange = vi.fn();
  render(
    <NetWorthHeader
      netCents={500_00}
      assetCents={500_00}
      debtCents={0}
      points={[]}
      trackingSince={null}
      range="3m"
      today="2026-09-12"
      loading={false}
      onRangeChange={onRangeChange}
      {...props}
    />,
  );
  return onRangeChange;
}

const labels = () =>
  screen.getByRole("img", { name: "Net worth over time" }).parentElement?.nextElementSibling
    ?.textContent;

// The clock says Sep 12; the last label follows the header's own today.
test.each<[string, NetWorthPoint[], string, string]>([
  [
    "two points: first and last",
    [point("2026-09-01", 100), point("2026-09-05", 50)],
    "2026-09-12",
    "Sep 1Sep 5",
  ],
  [
    "three points: first, middle, last",
    [point("2026-09-01", 100), point("2026-09-02", 50), point("2026-09-05", 80)],
    "2026-09-12",
    "Sep 1Sep 2Sep 5",
  ],
  [
    "the last point on today",
    [
      point("2026-09-01", 1),
      point("2026-09-02", 2),
      point("2026-09-03", 3),
      point("2026-09-12", 4),
    ],
    "2026-09-12",
    "Sep 1Sep 2Today",
  ],
  [
    "a today other than the clock's",
    [point("2026-09-01", 100), point("2026-09-05", 50)],
    "2026-09-05",
    "Sep 1Today",
  ],
  [
    "the clock's day when today is later",
    [point("2026-09-01", 100), point("2026-09-12", 50)],
    "2026-09-13",
    "Sep 1Sep 12",
  ],
])("date labels: %s", (_name, points, today, text) => {
  renderHeader({ points, today });
  expect(labels()).toBe(text);
});

test("the change since the first point, with assets and debts when debts are not zero", () => {
  renderHeader({
    netCents: 900_00,
    assetCents: 1_000_00,
    debtCents: -100_00,
    points: [point("2026-08-01", 1_200_00), point("2026-09-12", 900_00)],
  });
  expect(screen.getByText("▼ $300.00")).toHaveClass("text-negative");
  expect(screen.getByText("$900.00").parentElement).toHaveTextContent(
    "▼ $300.00 since Aug 1 · $1,000.00 assets · -$100.00 debts",
  );
});

test.each([
  [null, "Tracking starts on the next sync"],
  ["2026-09-03", "Tracking since Sep 3"],
])("without history (tracking since %s)", (trackingSince, text) => {
  renderHeader({ trackingSince, points: [point("2026-09-03", 1)] });
  expect(screen.getByText(text)).toBeInTheDocument();
  expect(screen.queryByRole("img")).toBeNull();
});

test("range buttons mark the current range and report a choice", () => {
  const onRangeChange = renderHeader({});
  expect(screen.getByRole("button", { name: "3M" })).toHaveAttribute("aria-pressed", "true");
  expect(screen.getByRole("button", { name: "All" })).toHaveAttribute("data-demo", "range-all");
  fireEvent.click(screen.getByRole("button", { name: "1Y" }));
  expect(onRangeChange).toHaveBeenCalledWith("1y");
});

test("hovering the chart shows that point's figures and label", () => {
  renderHeader({
    netCents: -50_00,
    points: [point("2026-09-01", 100_00), point("2026-09-02", 300_00), point("2026-09-03", -50_00)],
  });
  expect(screen.getByText("-$50.00")).toHaveClass("text-negative");
  const chart = screen.getByRole("img", { name: "Net worth over time" });
  // jsdom lays nothing out: the image starts at 0 and is 640 wide until measured
  fireEvent.pointerMove(chart, { clientX: 330 });
  expect(screen.getByText("Sep 2 · $300.00")).toBeInTheDocument();
  expect(screen.getByText("▲ $200.00")).toBeInTheDocument();
  fireEvent.pointerLeave(chart);
  expect(screen.queryByText("Sep 2 · $300.00")).toBeNull();
});
