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
 * The streams and the forecast of the recurring page. A full load asks for both at once and
 * shows each answer as it arrives; its error and the end of loading are its own, applied only
 * while it is the newest full load. Its forecast goes through the handle of the forecast
 * reloads the panel asks for, so whichever forecast was asked for last is the one shown.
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
          forecasts.run(() => fetchForecast(), setForecast, failed),
        ]),
      () => {
        setError(failure === null ? null : errorMessage(failure));
        setLoading(false);
      },
      ignore,
    );
  }, [loads, streams, forecasts]);

  const reloadForecast = useCallback(
    () =>
      forecasts.run(
        () => fetchForecast(),
        setForecast,
        (reason) => setError(errorMessage(reason)),
      ),
    [forecasts],
  );

  useEffect(() => {
    void load();
  }, [load]);

  return { overview, forecast, loading, error, load, reloadForecast };
}
