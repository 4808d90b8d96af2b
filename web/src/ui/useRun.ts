import { useCallback } from "react";
import { errorMessage } from "../api/errors";
import { useToast } from "./toast";

export type RunResult<T> = { ok: true; value: T } | { ok: false };

export interface RunOptions {
  /** Told true when the action starts and false when it has ended, however it ended. */
  busy?: (busy: boolean) => void;
}

export const runErrorTitle = "Couldn't complete that";

/**
 * The one way most writes run: a busy flag around the action, the action's
 * own success toast, or the error toast with the error's text. Never throws.
 */
export function useRun() {
  const toast = useToast();
  const run = useCallback(
    async <T>(
      action: () => Promise<T>,
      successMessage?: string,
      options: RunOptions = {},
    ): Promise<RunResult<T>> => {
      options.busy?.(true);
      try {
        const value = await action();
        if (successMessage) toast.success(successMessage);
        return { ok: true, value };
      } catch (error) {
        toast.error(runErrorTitle, { detail: errorMessage(error) });
        return { ok: false };
      } finally {
        options.busy?.(false);
      }
    },
    [toast],
  );
  return { run };
}

/**
 * The `busy` option for a list in which one item at a time shows as busy:
 * marks `key` while the action runs and clears the mark afterwards.
 */
export function busyFor<K>(setter: (key: K | null) => void, key: K): (busy: boolean) => void {
  return (busy) => setter(busy ? key : null);
}
