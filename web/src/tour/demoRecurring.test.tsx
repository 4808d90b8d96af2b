import { render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { ForecastPanel } from "../recurring/ForecastPanel";
import { StreamList } from "../recurring/StreamList";
import { demoForecast, demoRecurring } from "./demoRecurring";

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date("2026-12-16T12:00:00"));
});
afterEach(() => vi.useRealTimers());

test("the tour's forecast shows its low point on rent day and lists no events", () => {
  const { streams, today } = demoRecurring();
  render(
    <ForecastPanel
      streams={streams}
      today={today}
      selectedStreamId={null}
      onSelectStream={() => {}}
      forecast={demoForecast()}
      onReload={() => {}}
    />,
  );
  expect(screen.getByText("Nothing predicted or planned in the next 30 days.")).toBeInTheDocument();
  expect(screen.queryByRole("button", { name: /^Adjust / })).toBeNull();
  expect(screen.getByText("Lowest balance ahead")).toBeInTheDocument();
  expect(screen.getByText("$3,503.50")).toBeInTheDocument();
});

test("the tour's streams show their typical amount unchanged", () => {
  render(
    <StreamList
      streams={demoRecurring().streams}
      selectedId={null}
      onSelect={() => {}}
      query=""
      onQuery={() => {}}
      showGone={false}
      onShowGone={() => {}}
    />,
  );
  const rent = screen.getByRole("button", { name: /Sunrise Property Rent/ });
  expect(within(rent).getByText("$1,800.00")).toBeInTheDocument();
});
