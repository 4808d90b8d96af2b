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

/** A question before a write; the write's outcome is a toast, and the question then closes. */
export function useConfirmAsk(after?: () => void): {
  ask: (request: ConfirmRequest) => void;
  dialog: ReactNode;
} {
  const toast = useToast();
  const [request, setRequest] = useState<ConfirmRequest | null>(null);
  const [busy, setBusy] = useState(false);
  const ask = useCallback((next: ConfirmRequest) => setRequest(next), []);
  const confirm = async () => {
    if (!request || busy) return;
    setBusy(true);
    try {
      await request.act();
      after?.();
      if (request.success) toast.success(request.success);
    } catch (error) {
      toast.error(errorMessage(error));
    } finally {
      setBusy(false);
      setRequest(null);
    }
  };
  const dialog = request ? (
    <ConfirmDialog
      title={request.title}
      body={request.body}
      confirmLabel={request.confirmLabel}
      confirmText={request.confirmText}
      busy={busy}
      onConfirm={() => void confirm()}
      onCancel={() => {
        if (!busy) setRequest(null);
      }}
    />
  ) : null;
  return { ask, dialog };
}
