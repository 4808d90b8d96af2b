// A new bank link from a page: ask for a token, run one session at a time, report its outcome.
import { useCallback, useEffect, useRef, useState } from "react";
import { useNewest } from "../ui/useNewest";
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
  // A token that answers after the page left starts nothing.
  const tokenRequest = useNewest();
  const [waiting, setWaiting] = useState(false);

  useEffect(
    () => () => {
      session.current?.stop();
      session.current = null;
    },
    [],
  );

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
    void tokenRequest.run(
      () => latest.current.requestToken(),
      (token) => {
        requesting.current = false;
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
        finish("cancelled");
      },
    );
  }, [finish, tokenRequest]);

  const cancel = useCallback(() => {
    if (!session.current) return;
    session.current.stop();
    finish("cancelled");
  }, [finish]);

  const openInBrowser = useCallback(() => session.current?.openInBrowser(), []);

  return { open, ready: options.enabled && !waiting, waiting, openInBrowser, cancel };
}
