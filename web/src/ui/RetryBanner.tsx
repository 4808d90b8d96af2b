import { linkClass } from "./classes";

interface RetryBannerProps {
  /** What failed to load, as it reads after "Couldn't load ". */
  what: string;
  error: string;
  onRetry: () => void;
}

/** The box of a failed load; pages that offer no retry put the error text alone in it. */
export const retryBoxClass =
  "rounded-lg border border-negative/40 bg-negative/10 px-3.5 py-2.5 text-ui text-negative";

/** A failed load, said in place, with the way to ask again. */
export function RetryBanner({ what, error, onRetry }: RetryBannerProps) {
  return (
    <div role="alert" className={retryBoxClass}>
      <span className="font-medium">Couldn't load {what}.</span>{" "}
      <span className="opacity-80">{error}</span>{" "}
      <button type="button" className={`${linkClass} font-medium`} onClick={onRetry}>
        Retry
      </button>
    </div>
  );
}
