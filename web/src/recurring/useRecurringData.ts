import { useCallback, useEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import type { Forecast, RecurringOverview } from "../planning/types";
import { fetchForecast, fetchRecurring } from "./api";

const emptyOverview: RecurringOverview = {
  streams: [],
  totals: { outflowMonthlyCents: 0, inflowMonthlyCents: 0, netMonthlyCents: 0, alertCount: 0 },
  today: "",
};

/**
 * The streams and the forecast of the recurring page. Loads are numbered per kind: an answer
 * of an older load, or one that arrives after the page left, is dropped, so a slow first load
 * never overwrites the reload that followed a change.
 */
export function useRecurringData() {
  const [overview, setOverview] = useState(emptyOverview);
  const [forecast, setForecast] = useState<Forecast | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const streamsLoad = useRef(0);
  const forecastLoad = useRef(0);
  const mounted = useRef(false);

  const load = useCallback(async () => {
    const streamsTurn = ++streamsLoad.current;
    const forecastTurn = ++forecastLoad.current;
    const streamsCurrent = () => mounted.current && streamsTurn === streamsLoad.current;
    setLoading(true);
    const results = await Promise.allSettled([
      fetchRecurring().then((answer) => {
        if (streamsCurrent()) setOverview(answer);
      }),
      fetchForecast().then((answer) => {
        if (mounted.current && forecastTurn === forecastLoad.current) setForecast(answer);
      }),
    ]);
    if (!streamsCurrent()) return;
    const failed = results.find((result) => result.status === "rejected");
    setError(failed ? errorMessage(failed.reason) : null);
    setLoading(false);
  }, []);

  const reloadForecast = useCallback(async () => {
    const turn = ++forecastLoad.current;
    try {
      const answer = await fetchForecast();
      if (mounted.current && turn === forecastLoad.current) setForecast(answer);
    } catch (failure) {
      if (mounted.current && turn === forecastLoad.current) setError(errorMessage(failure));
    }
  }, []);

  useEffect(() => {
    mounted.current = true;
    void load();
    return () => {
      mounted.current = false;
    };
  }, [load]);

  return { overview, forecast, loading, error, load, reloadForecast };
}
