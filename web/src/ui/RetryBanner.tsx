import { linkClass } from "./classes";

interface RetryBannerProps {
  /** What failed to load, as it reads after "Couldn't load ". */
  what: string;
  error: string;
  onRetry: () => void;
}

/** A failed load, said in place, with the way to ask again. */
export function RetryBanner({ what, error, onRetry }: RetryBannerProps) {
  return (
    <div
      role="alert"
      className="rounded-lg border border-negative/40 bg-negative/10 px-3.5 py-2.5 text-[12.5px] text-negative"
    >
      <span className="font-medium">Couldn't load {what}.</span>{" "}
      <span className="opacity-80">{error}</span>{" "}
      <button type="button" className={`${linkClass} font-medium`} onClick={onRetry}>
        Retry
      </button>
    </div>
  );
}
