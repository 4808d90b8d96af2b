import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import { useNewest } from "../ui/useNewest";
import { fetchTransactions } from "./api";
import type { TransactionPage, TransactionQuery } from "./types";

export interface TransactionListState {
  page: TransactionPage | null;
  error: string | null;
  loading: boolean;
  /** Rises with every answer applied: the first answer is the list's entrance. */
  loads: number;
}

interface Answered {
  page: TransactionPage | null;
  error: string | null;
  loads: number;
  /** The request whose answer (or failure) this is; none before the first one ends. */
  request: string | null;
}

/**
 * Asks for the list whenever the query or the reload count changes. Only the newest request's
 * answer applies, and the loading flag stays on until that one ends. The flag is read off the
 * answer's request rather than kept in state, so starting a request renders nothing by itself.
 */
export function useTransactionList(query: TransactionQuery, queryKey: string, reload: number) {
  const [answered, setAnswered] = useState<Answered>({
    page: null,
    error: null,
    loads: 0,
    request: null,
  });
  const request = `${reload}:${queryKey}`;
  const newest = useNewest();
  const queryRef = useRef(query);
  queryRef.current = query;

  // Sent as the page commits rather than once its first frame is drawn (effects wait for that),
  // so the service answers while the frame is drawn.
  useLayoutEffect(() => {
    void newest.run(
      () => fetchTransactions(queryRef.current),
      (page) =>
        setAnswered((current) => ({ page, error: null, loads: current.loads + 1, request })),
      (failure) =>
        setAnswered((current) => ({ ...current, error: errorMessage(failure), request })),
    );
    // The request is stale once the query changes or the page leaves; its read is cancelled.
    return () => newest.drop();
  }, [request, newest]);

  /** Changes the current page in place (a row's category), without asking again. */
  const edit = useCallback(
    (change: (page: TransactionPage) => TransactionPage) =>
      setAnswered((current) =>
        current.page ? { ...current, page: change(current.page) } : current,
      ),
    [],
  );

  const state: TransactionListState = {
    page: answered.page,
    error: answered.error,
    loading: answered.request !== request,
    loads: answered.loads,
  };
  return { ...state, edit };
}
