// A new bank link from a page: ask for a token, run one session at a time, report its outcome.
import { useCallback, useEffect, useRef, useState } from "react";
import { type HostedLinkSession, startHostedLinkSession } from "./hostedLinkSession";
import type { HostedLinkToken, LinkOutcome } from "./types";

export interface HostedLinkOptions {
  enabled: boolean;
  requestToken: () => Promise<HostedLinkToken>;
  onSuccess: () => void;
  onFailure?: () => void;
  onExit?: () => void;
}

export interface HostedLink {
  open: () => void;
  /** Enabled and no session running. */
  ready: boolean;
  /** A session is running. */
  waiting: boolean;
  openInBrowser: () => void;
  cancel: () => void;
}

export function useHostedLink(options: HostedLinkOptions): HostedLink {
  // A session that started under older options still reports to the newest ones.
  const latest = useRef(options);
  latest.current = options;
  const session = useRef<HostedLinkSession | null>(null);
  const requesting = useRef(false);
  const mounted = useRef(true);
  const [waiting, setWaiting] = useState(false);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      session.current?.stop();
      session.current = null;
    };
  }, []);

  const finish = useCallback((outcome: LinkOutcome) => {
    session.current = null;
    setWaiting(false);
    const { onSuccess, onFailure, onExit } = latest.current;
    if (outcome === "linked") {
      onSuccess();
      return;
    }
    onExit?.();
    if (outcome === "failed") onFailure?.();
  }, []);

  const open = useCallback(() => {
    if (requesting.current || session.current) return;
    requesting.current = true;
    latest.current.requestToken().then(
      (token) => {
        requesting.current = false;
        if (!mounted.current) return;
        if (!token.hostedLinkUrl) {
          finish("failed");
          return;
        }
        const started = startHostedLinkSession(token.linkToken, token.hostedLinkUrl, (outcome) => {
          if (session.current === started) finish(outcome);
        });
        session.current = started;
        setWaiting(true);
      },
      () => {
        requesting.current = false;
        if (mounted.current) finish("cancelled");
      },
    );
  }, [finish]);

  const cancel = useCallback(() => {
    if (!session.current) return;
    session.current.stop();
    finish("cancelled");
  }, [finish]);

  const openInBrowser = useCallback(() => session.current?.openInBrowser(), []);

  return { open, ready: options.enabled && !waiting, waiting, openInBrowser, cancel };
}
