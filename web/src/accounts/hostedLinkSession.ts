// One hosted bank link: open the provider's page in the shell's bank-link window (or the system
// browser), then ask the service how the link stands until it is decided, cancelled or too old.
// Signals from the shell only make the next question go out at once; the service decides.
import { apiOrigin } from "../config";
import { fetchLinkSessionStatus } from "./api";
import { allowedHostedAddress } from "./hostedAddress";
import type { LinkOutcome } from "./types";

export const pollIntervalMs = 2_000;
export const sessionLimitMs = 900_000;

export type HostedLinkSession = {
  /** Ends the session without an outcome. */
  stop: () => void;
  /** Moves the link to the system browser; the poll goes on. */
  openInBrowser: () => void;
};

type Bridge = typeof import("../desktop/plaid");
type Unlisten = () => void;

export function startHostedLinkSession(
  linkToken: string,
  hostedAddress: string,
  onDone: (outcome: LinkOutcome) => void,
): HostedLinkSession {
  const startedAt = Date.now();
  const address = allowedHostedAddress(hostedAddress, apiOrigin);
  let stopped = false;
  let movedToBrowser = false;
  // Signals count only once the window is open: earlier ones belong to a window this one
  // replaces, or to a link the app was opened with long ago.
  let windowOpen = false;
  // The shell closes its window right after the finish; from then on the poll decides.
  let completed = false;
  let wake: (() => void) | null = null;
  let removers: Unlisten[] = [];
  const bridge: Promise<Bridge> = import("../desktop/plaid");
  // Nothing unhandled when the bridge never loads (a plain browser without the shell).
  bridge.catch(() => undefined);

  const closeWindow = () =>
    bridge.then((module) => module.closeLinkWindow()).catch(() => undefined);

  const stop = () => {
    stopped = true;
    wake?.();
    for (const remove of removers) remove();
    removers = [];
    void closeWindow();
  };

  const finish = (outcome: LinkOutcome) => {
    if (stopped) return;
    stop();
    onDone(outcome);
  };

  const sleep = (ms: number) =>
    new Promise<void>((resolve) => {
      const done = () => {
        clearTimeout(timer);
        wake = null;
        resolve();
      };
      const timer = setTimeout(done, ms);
      wake = done;
    });

  const poll = async () => {
    while (!stopped && Date.now() - startedAt < sessionLimitMs) {
      const status = await fetchLinkSessionStatus(linkToken).catch(() => "");
      if (status === "linked" || status === "failed") {
        finish(status);
        return;
      }
      if (stopped) return;
      await sleep(Math.min(pollIntervalMs, sessionLimitMs - (Date.now() - startedAt)));
    }
    finish("failed");
  };

  const run = async () => {
    // The outcome is never reported before the caller has its handle.
    await Promise.resolve();
    if (address === null) {
      finish("failed");
      return;
    }
    const module = await bridge;
    const listening = await Promise.allSettled([
      module.onPlaidComplete(() => {
        if (!windowOpen) return;
        completed = true;
        wake?.();
      }),
      module.onLinkWindowClosed(() => {
        if (!windowOpen || movedToBrowser || completed) return;
        finish("cancelled");
      }),
    ]);
    removers = listening.flatMap((result) => (result.status === "fulfilled" ? [result.value] : []));
    if (listening.some((result) => result.status === "rejected")) throw new Error("no listeners");
    if (stopped) {
      stop();
      return;
    }
    await module.openLinkWindow(address);
    if (stopped) {
      // Stopped while the window was opening: it must not stay behind.
      void closeWindow();
      return;
    }
    windowOpen = true;
    await poll();
  };

  run().catch(() => finish("failed"));

  return {
    stop,
    openInBrowser: () => {
      if (stopped || address === null) return;
      movedToBrowser = true;
      void closeWindow()
        .then(() => bridge)
        .then((module) => module.openHostedLink(address))
        .catch(() => finish("failed"));
    },
  };
}
