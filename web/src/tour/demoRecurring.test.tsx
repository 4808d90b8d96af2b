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

test("the tour's forecast lists what its chart and its lowest balance are made of", () => {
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
  expect(screen.queryByText(/Nothing predicted/)).toBeNull();
  const rent = screen.getByRole("button", { name: "Adjust Sunrise Property Rent" });
  expect(within(rent).getByText("-$1,800.00")).toBeInTheDocument();
  expect(screen.getByText("Lowest balance ahead")).toBeInTheDocument();
  expect(screen.getByText("$4,823.50")).toBeInTheDocument();
});

test("the tour's streams going out show their minus sign like every other outflow", () => {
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
  expect(within(rent).getByText("-$1,800.00")).toBeInTheDocument();
});
