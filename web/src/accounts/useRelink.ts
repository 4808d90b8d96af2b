// Reconnecting a bank connection, or adding its new accounts, through the hosted link.
import { useEffect, useState } from "react";
import { errorMessage } from "../api/errors";
import { requestRelinkToken } from "./api";
import { useHostedLink } from "./useHostedLink";

type RelinkTarget = { itemId: string; accountSelection: boolean };

export interface RelinkOptions {
  onRelinked: (itemId: string, accountSelection: boolean) => unknown;
  onError: (message: string, accountSelection: boolean) => void;
}

export const bankLinkFailed = "Bank link failed";

export function useRelink({ onRelinked, onError }: RelinkOptions) {
  const [target, setTarget] = useState<RelinkTarget | null>(null);
  const [openWhenReady, setOpenWhenReady] = useState(false);

  const link = useHostedLink({
    enabled: target !== null,
    requestToken: async () => {
      if (!target) throw new Error("Nothing to relink");
      try {
        return await requestRelinkToken(target.itemId, target.accountSelection);
      } catch (error) {
        setOpenWhenReady(false);
        setTarget(null);
        onError(errorMessage(error), target.accountSelection);
        throw error;
      }
    },
    onSuccess: () => {
      if (!target) return;
      const { itemId, accountSelection } = target;
      Promise.resolve()
        .then(() => onRelinked(itemId, accountSelection))
        .catch((error: unknown) => onError(errorMessage(error), accountSelection))
        .finally(() => setTarget(null));
    },
    onFailure: () => {
      if (target) onError(bankLinkFailed, target.accountSelection);
    },
    onExit: () => setTarget(null),
  });

  const { ready, open } = link;
  useEffect(() => {
    if (!openWhenReady || !ready) return;
    setOpenWhenReady(false);
    open();
  }, [openWhenReady, ready, open]);

  return {
    start: (itemId: string, options: { accountSelection?: boolean } = {}) => {
      setTarget({ itemId, accountSelection: options.accountSelection ?? false });
      setOpenWhenReady(true);
    },
    relinking: target?.itemId ?? null,
    waiting: link.waiting,
    openInBrowser: link.openInBrowser,
    cancel: link.cancel,
  };
}
