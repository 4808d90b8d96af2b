import { useEffect, useState } from "react";
import { errorMessage } from "../api/errors";

export interface Newest {
  /**
   * Waits for `request` and hands its answer to `onValue` (or its failure's text to
   * `onError`) only while it is still the newest request run through this handle, and never
   * after `drop()` or unmount. Never rejects; resolves once the request has ended.
   */
  run<T>(
    request: Promise<T>,
    onValue: (value: T) => void,
    onError: (message: string) => void,
  ): Promise<void>;
  /** Makes every request still out stale. */
  drop(): void;
}

/** A counter of tickets with no React in it; `useNewest` holds one per component. */
function newestRequests(): Newest {
  let latest = 0;
  return {
    run(request, onValue, onError) {
      const ticket = ++latest;
      return request.then(
        (value) => {
          if (ticket === latest) onValue(value);
        },
        (failure: unknown) => {
          if (ticket === latest) onError(errorMessage(failure));
        },
      );
    },
    drop() {
      latest++;
    },
  };
}

/**
 * "Newest request wins" for loads a component starts by hand (paging with a cursor, several
 * lists side by side: one handle each). The handle is stable for the component's life and
 * drops whatever is still out when the component unmounts. For one loader whose answer is the
 * data, `useLoad` (built on this) does the rest.
 */
export function useNewest(): Newest {
  const [newest] = useState(newestRequests);
  useEffect(() => () => newest.drop(), [newest]);
  return newest;
}
