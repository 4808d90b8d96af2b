import { useEffect, useState } from "react";
import { abortableBy } from "../api/client";

/**
 * A request to send: the reads it sends before its first `await` end when `signal` fires (a
 * later read ends with them only when the request hands it the signal itself). Writes never do.
 */
export type Request<T> = (signal: AbortSignal) => Promise<T>;

export interface Newest {
  /**
   * Sends `request` and hands its answer to `onValue`, or its failure to `onError` whole (so a
   * caller can tell a refusal's status from other failures), only while it is still the newest
   * request run through this handle, and never after `drop()` or unmount. A request overtaken
   * by a newer one is not cancelled: it runs to its end and its outcome is ignored. Never
   * rejects; resolves once the request has ended.
   */
  run<T>(
    request: Request<T>,
    onValue: (value: T) => void,
    onError: (error: unknown) => void,
  ): Promise<void>;
  /** Makes every request still out stale and cancels its reads. */
  drop(): void;
}

function send<T>(request: Request<T>, signal: AbortSignal): Promise<T> {
  try {
    return abortableBy(signal, () => request(signal));
  } catch (failure) {
    return Promise.reject(failure);
  }
}

/** A counter of tickets with no React in it; `useNewest` holds one per component. */
function newestRequests(): Newest {
  let latest = 0;
  const out = new Set<AbortController>();
  return {
    run(request, onValue, onError) {
      const ticket = ++latest;
      const sent = new AbortController();
      out.add(sent);
      return send(request, sent.signal).then(
        (value) => {
          out.delete(sent);
          if (ticket === latest) onValue(value);
        },
        (failure: unknown) => {
          out.delete(sent);
          if (ticket === latest) onError(failure);
        },
      );
    },
    drop() {
      latest++;
      for (const request of out) request.abort();
      out.clear();
    },
  };
}

/**
 * "Newest request wins" for loads a component starts by hand (paging with a cursor, several
 * lists side by side: one handle each). The handle is stable for the component's life and
 * drops whatever is still out when the component unmounts, so a page that was left holds no
 * connection. For one loader whose answer is the data, `useLoad` (built on this) does the rest.
 */
export function useNewest(): Newest {
  const [newest] = useState(newestRequests);
  useEffect(() => () => newest.drop(), [newest]);
  return newest;
}
