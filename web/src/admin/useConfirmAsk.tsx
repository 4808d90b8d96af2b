import { type ReactNode, useCallback, useState } from "react";
import { errorMessage } from "../api/errors";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { useToast } from "../ui/toast";

export type ConfirmRequest = {
  title: string;
  body: ReactNode;
  confirmLabel: string;
  /** A text the admin must type before the button works. */
  confirmText?: string;
  success?: string;
  act: () => Promise<unknown>;
};

/**
 * A question before a write; the write's outcome is a toast, and the question then closes.
 * Cancelling closes it at any time, also while its write runs (the write still ends, with its
 * toast); a write's end closes only its own question, never one asked after it.
 */
export function useConfirmAsk(after?: () => void): {
  ask: (request: ConfirmRequest) => void;
  dialog: ReactNode;
} {
  const toast = useToast();
  const [request, setRequest] = useState<ConfirmRequest | null>(null);
  const [running, setRunning] = useState<ConfirmRequest | null>(null);
  const ask = useCallback((next: ConfirmRequest) => setRequest(next), []);
  const busy = request !== null && running === request;
  const confirm = async (asked: ConfirmRequest) => {
    setRunning(asked);
    try {
      await asked.act();
      after?.();
      if (asked.success) toast.success(asked.success);
    } catch (error) {
      toast.error(errorMessage(error));
    } finally {
      const ownOnly = (current: ConfirmRequest | null) => (current === asked ? null : current);
      setRunning(ownOnly);
      setRequest(ownOnly);
    }
  };
  const dialog = request ? (
    <ConfirmDialog
      title={request.title}
      body={request.body}
      confirmLabel={request.confirmLabel}
      confirmText={request.confirmText}
      busy={busy}
      onConfirm={() => {
        if (!busy) void confirm(request);
      }}
      onCancel={() => setRequest(null)}
    />
  ) : null;
  return { ask, dialog };
}
