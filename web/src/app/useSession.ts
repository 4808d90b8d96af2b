// The session state of the application root: who is signed in, kept fresh while signed in.
import { useCallback, useEffect, useState } from "react";
import { useOffline } from "../api/client";
import { OfflineError } from "../api/errors";
import { fetchSession, type User } from "../api/session";
import { useRefreshOnFocus } from "../ui/useRefreshOnFocus";

export type SessionStatus = "loading" | "in" | "out" | "offline";

export type SessionState = { status: SessionStatus; user: User | null };

export type SessionOutcome =
  { kind: "user"; user: User | null } | { kind: "unreachable" } | { kind: "failed" };

/** How the full check moves the state. */
export function afterFullCheck(state: SessionState, outcome: SessionOutcome): SessionState {
  switch (outcome.kind) {
    case "user":
      return outcome.user ? { status: "in", user: outcome.user } : { status: "out", user: null };
    case "unreachable":
      // Signed-in users keep working through a short outage.
      return state.status === "in" ? state : { status: "offline", user: state.user };
    case "failed":
      return { status: "out", user: null };
  }
}

/** How the quiet check moves the state; its failures change nothing. */
export function afterQuietCheck(state: SessionState, outcome: SessionOutcome): SessionState {
  if (outcome.kind !== "user") return state;
  return outcome.user
    ? { status: state.status, user: outcome.user }
    : { status: "out", user: null };
}

/** Runs the session check; null when a newer token overtook it and its answer is moot. */
async function runCheck(): Promise<SessionOutcome | null> {
  try {
    const answer = await fetchSession();
    return answer.stale ? null : { kind: "user", user: answer.user };
  } catch (error) {
    return error instanceof OfflineError ? { kind: "unreachable" } : { kind: "failed" };
  }
}

const idle = () => {};

export type SessionControls = {
  /** The full check. */
  refresh: () => Promise<void>;
  /** Sign-out here: "out" at once, and a check after it that an outage cannot undo. */
  signedOut: () => Promise<void>;
};

const signedOutState: SessionState = { status: "out", user: null };

export function useSession(): SessionState & SessionControls {
  const [state, setState] = useState<SessionState>({ status: "loading", user: null });
  const offline = useOffline();

  const refresh = useCallback(async () => {
    const outcome = await runCheck();
    if (outcome) setState((current) => afterFullCheck(current, outcome));
  }, []);

  const quietCheck = useCallback(async () => {
    const outcome = await runCheck();
    if (outcome) setState((current) => afterQuietCheck(current, outcome));
  }, []);

  const signedOut = useCallback(async () => {
    setState(signedOutState);
    const outcome = await runCheck();
    // Unreachable, the service says nothing new: the member stays signed out.
    if (outcome && outcome.kind !== "unreachable") {
      setState((current) => afterFullCheck(current, outcome));
    }
  }, []);

  useEffect(() => {
    void refresh();
  }, [refresh]);

  useEffect(() => {
    if (!offline && state.status === "offline") void refresh();
  }, [offline, state.status, refresh]);

  useRefreshOnFocus(state.status === "in" ? quietCheck : idle);

  return { ...state, refresh, signedOut };
}
