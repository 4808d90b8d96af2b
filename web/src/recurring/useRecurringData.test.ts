import { act, renderHook } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import type { Forecast, RecurringOverview } from "../planning/types";
import { pendingAnswers } from "../test/pendingAnswers";
import { fetchForecast, fetchRecurring } from "./api";
import { useRecurringData } from "./useRecurringData";

vi.mock("./api", () => ({ fetchRecurring: vi.fn(), fetchForecast: vi.fn() }));

const overview = (today: string): RecurringOverview => ({
  streams: [],
  totals: { outflowMonthlyCents: 0, inflowMonthlyCents: 0, netMonthlyCents: 0, alertCount: 0 },
  today,
});
const forecast = (end: string): Forecast => ({ today: "2026-03-01", end, accounts: [] });

let streams: ReturnType<typeof pendingAnswers<RecurringOverview>>;
let forecasts: ReturnType<typeof pendingAnswers<Forecast>>;
beforeEach(() => {
  streams = pendingAnswers();
  forecasts = pendingAnswers();
  vi.mocked(fetchRecurring).mockImplementation(streams.send);
  vi.mocked(fetchForecast).mockImplementation(forecasts.send);
});

test("a forecast reload overtakes the load's forecast; the load still ends, with its own outcome", async () => {
  const { result } = renderHook(() => useRecurringData());
  await act(async () => void result.current.reloadForecast());
  await act(async () => forecasts.answer(1)?.resolve(forecast("reloaded")));
  await act(async () => streams.answer(0)?.resolve(overview("2026-03-01")));
  expect(result.current.loading).toBe(true);
  await act(async () => forecasts.answer(0)?.resolve(forecast("first")));
  expect(result.current).toMatchObject({
    forecast: { end: "reloaded" },
    overview: { today: "2026-03-01" },
    loading: false,
    error: null,
  });
});

test("each answer shows as it arrives; a failed one is the load's error, after both ended", async () => {
  const { result } = renderHook(() => useRecurringData());
  await act(async () => forecasts.answer(0)?.resolve(forecast("first")));
  expect(result.current).toMatchObject({ forecast: { end: "first" }, loading: true });
  await act(async () => streams.answer(0)?.reject(new Error("Streams are down")));
  expect(result.current).toMatchObject({ loading: false, error: "Streams are down" });
});

test("the streams of a full load overtaken by another arrive unheeded", async () => {
  const { result } = renderHook(() => useRecurringData());
  await act(async () => void result.current.load());
  await act(async () => streams.answer(1)?.resolve(overview("2026-03-02")));
  await act(async () => streams.answer(0)?.resolve(overview("2026-03-01")));
  expect(result.current.overview.today).toBe("2026-03-02");
});

test("a failed forecast reload stays the error after the full load it overtook ends well", async () => {
  const { result } = renderHook(() => useRecurringData());
  await act(async () => void result.current.reloadForecast());
  await act(async () => forecasts.answer(1)?.reject(new Error("Forecast is down")));
  await act(async () => streams.answer(0)?.resolve(overview("2026-03-01")));
  await act(async () => forecasts.answer(0)?.resolve(forecast("first")));
  expect(result.current).toMatchObject({
    forecast: null,
    overview: { today: "2026-03-01" },
    loading: false,
    error: "Forecast is down",
  });
});
