import { useCallback, useEffect, useRef, useState } from "react";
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
 * The streams and the forecast of the recurring page. A full load asks for both at once and
 * shows each answer as it arrives; its error and the end of loading are its own, applied only
 * while it is the newest full load. Its forecast goes through the handle of the forecast
 * reloads the panel asks for, so whichever forecast was asked for last is the one shown; when
 * that newest read failed, its failure stays the error also after a full load it overtook ends.
 * Nothing applies after the page left.
 */
export function useRecurringData() {
  const [overview, setOverview] = useState(emptyOverview);
  const [forecast, setForecast] = useState<Forecast | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const loads = useNewest();
  const streams = useNewest();
  const forecasts = useNewest();
  // The failure of the newest forecast read, once it has failed; null while it is out or after
  // it succeeded.
  const forecastFailure = useRef<unknown>(null);

  const readForecast = useCallback(
    (onFailure: (reason: unknown) => void) => {
      forecastFailure.current = null;
      return forecasts.run(
        () => fetchForecast(),
        setForecast,
        (reason) => {
          forecastFailure.current = reason;
          onFailure(reason);
        },
      );
    },
    [forecasts],
  );

  const load = useCallback(() => {
    setLoading(true);
    let failure: unknown = null;
    const failed = (reason: unknown) => {
      failure ??= reason;
    };
    return loads.run(
      () =>
        Promise.all([
          streams.run(() => fetchRecurring(), setOverview, failed),
          // Overtaken by a forecast reload, this forecast ends without a word.
          readForecast(failed),
        ]),
      () => {
        const shown = failure ?? forecastFailure.current;
        setError(shown === null ? null : errorMessage(shown));
        setLoading(false);
      },
      ignore,
    );
  }, [loads, streams, readForecast]);

  const reloadForecast = useCallback(
    () => readForecast((reason) => setError(errorMessage(reason))),
    [readForecast],
  );

  useEffect(() => {
    void load();
  }, [load]);

  return { overview, forecast, loading, error, load, reloadForecast };
}
