import { type ComponentType, type ReactNode, Suspense } from "react";
import { linkClass } from "../ui/classes";
import { retryBoxClass } from "../ui/RetryBanner";
import { captureException } from "./errorReporting";

/** Said in the page's place when its file could not be fetched (offline, or a newer build). */
export function PageLoadFailed({ error }: { error: unknown }) {
  return (
    <div className="p-6">
      <div role="alert" className={retryBoxClass}>
        <span className="font-medium">Couldn't load this page.</span>{" "}
        <span className="opacity-80">{error instanceof Error ? error.message : String(error)}</span>{" "}
        <button
          type="button"
          className={`${linkClass} font-medium`}
          onClick={() => window.location.reload()}
        >
          Reload
        </button>
      </div>
    </div>
  );
}

/** A lazily loaded part whose file can be fetched ahead of its first showing. */
export type LazyPart<P extends object> = ComponentType<P> & Preloadable;

export interface Preloadable {
  /** Fetches the part's file now, once; never rejects (the first showing says what failed). */
  preload: () => Promise<void>;
}

/**
 * A page (or a part of the frame around pages) whose code is fetched the first time it is
 * shown, or earlier through `preload`, so the first screen carries only its own code. `load`
 * picks the component out of its module. A failed fetch renders `PageLoadFailed` in its place,
 * never a blank window.
 *
 * A part whose file is already in renders at once. (A `React.lazy` part suspends on its first
 * showing even then, and React holds back what a fallback stood for until 300 ms after it
 * appeared.)
 */
export function lazyPart<P extends object>(load: () => Promise<ComponentType<P>>): LazyPart<P> {
  let loaded: ComponentType<P> | undefined;
  let fetching: Promise<ComponentType<P>> | undefined;
  let showing: Promise<ComponentType<P>> | undefined;
  const fetchOnce = () => {
    if (!fetching) {
      const attempt = load();
      fetching = attempt;
      attempt.then(
        (part) => {
          loaded = part;
        },
        () => {
          // A fetch ahead of time that failed is tried again when the part is shown.
          if (fetching === attempt) fetching = undefined;
        },
      );
    }
    return fetching;
  };
  // Resolves to the part, or to the notice that stands in for it; kept so every render of the
  // showing waits on the same promise.
  const show = () => {
    showing ??= fetchOnce().catch((error: unknown) => {
      // Shown in place rather than thrown, so it would not reach the root's reporter.
      captureException(error);
      const failed = () => <PageLoadFailed error={error} />;
      loaded = failed;
      return failed;
    });
    return showing;
  };
  // biome-ignore lint/correctness/noComponentHookFactories: made once per part when its module loads, as React.lazy makes its parts
  function Part(props: P) {
    // Suspends the way React.lazy does, by throwing the promise it waits for.
    if (!loaded) throw show();
    const Loaded = loaded;
    return <Loaded {...props} />;
  }
  return Object.assign(Part, {
    preload: () =>
      fetchOnce().then(
        () => undefined,
        () => undefined,
      ),
  });
}

/** Where lazily loaded pages render: empty while a page's file loads, the frame around it kept. */
export function PageArea({ children }: { children: ReactNode }) {
  return <Suspense fallback={null}>{children}</Suspense>;
}
