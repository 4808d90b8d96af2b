import { useEffect, useState } from "react";
import { abortableBy } from "../api/client";
import { errorMessage } from "../api/errors";

/** A request already sent, or one to send, whose reads are cancelled once they are stale. */
export type Request<T> = Promise<T> | (() => Promise<T>);

export interface Newest {
  /**
   * Waits for `request` and hands its answer to `onValue` (or its failure's text to
   * `onError`) only while it is still the newest request run through this handle, and never
   * after `drop()` or unmount. Never rejects; resolves once the request has ended.
   *
   * Given as a function, the request is started here, and the reads it sends are cancelled as
   * soon as it is stale (a newer request, `drop()`, unmount), so a page that was left holds
   * no connection; a cancelled request ends silently.
   */
  run<T>(
    request: Request<T>,
    onValue: (value: T) => void,
    onError: (message: string) => void,
  ): Promise<void>;
  /** Makes every request still out stale. */
  drop(): void;
}

/** Starts a request given as a function so that its reads end when `signal` fires. */
function sendRequest<T>(request: Request<T>, signal: AbortSignal): Promise<T> {
  if (typeof request !== "function") return request;
  try {
    return abortableBy(signal, request);
  } catch (failure) {
    return Promise.reject(failure);
  }
}

/** A counter of tickets with no React in it; `useNewest` holds one per component. */
function newestRequests(): Newest {
  let latest = 0;
  // Cancels the reads of the newest request; replaced by each request, fired once it is stale.
  let current = new AbortController();
  const staleNow = () => {
    latest++;
    current.abort();
    current = new AbortController();
  };
  return {
    run(request, onValue, onError) {
      staleNow();
      const ticket = latest;
      return sendRequest(request, current.signal).then(
        (value) => {
          if (ticket === latest) onValue(value);
        },
        (failure: unknown) => {
          if (ticket === latest) onError(errorMessage(failure));
        },
      );
    },
    drop: staleNow,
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
