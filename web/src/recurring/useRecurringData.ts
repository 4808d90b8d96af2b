import { useCallback, useEffect, useState } from "react";
import { errorMessage } from "../api/errors";
import type { Forecast, RecurringOverview } from "../planning/types";
import { useNewest } from "../ui/useNewest";
import { fetchForecast, fetchRecurring } from "./api";

const emptyOverview: RecurringOverview = {
  streams: [],
  totals: { outflowMonthlyCents: 0, inflowMonthlyCents: 0, netMonthlyCents: 0, alertCount: 0 },
  today: "",
};

const ignore = () => {};

/**
 * The streams and the forecast of the recurring page. Each kind applies only its newest
 * answer, and nothing after the page left, so a slow first load never overwrites the reload
 * that followed a change. A full load's outcome (its error and the end of loading) belongs to
 * that load alone, even when a forecast reload has since overtaken its forecast.
 */
export function useRecurringData() {
  const [overview, setOverview] = useState(emptyOverview);
  const [forecast, setForecast] = useState<Forecast | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const streamsRequest = useNewest();
  const forecastRequest = useNewest();
  // Runs in step with the streams: both are started only by a full load.
  const loadRequest = useNewest();

  const load = useCallback(async () => {
    setLoading(true);
    const streams = fetchRecurring();
    const nextForecast = fetchForecast();
    void streamsRequest.run(streams, setOverview, ignore);
    void forecastRequest.run(nextForecast, setForecast, ignore);
    await loadRequest.run(
      Promise.allSettled([streams, nextForecast]),
      (results) => {
        const failed = results.find((result) => result.status === "rejected");
        setError(failed ? errorMessage(failed.reason) : null);
        setLoading(false);
      },
      ignore,
    );
  }, [streamsRequest, forecastRequest, loadRequest]);

  const reloadForecast = useCallback(
    () => forecastRequest.run(fetchForecast(), setForecast, setError),
    [forecastRequest],
  );

  useEffect(() => {
    void load();
  }, [load]);

  return { overview, forecast, loading, error, load, reloadForecast };
}
