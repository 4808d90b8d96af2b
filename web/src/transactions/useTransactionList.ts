import { useEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import { fetchTransactions } from "./api";
import type { TransactionPage, TransactionQuery } from "./types";

export interface TransactionListState {
  page: TransactionPage | null;
  error: string | null;
  loading: boolean;
  /** Rises with every answer applied: the first answer is the list's entrance. */
  loads: number;
}

/**
 * Asks for the list whenever the query or the reload count changes. Only the newest request's
 * answer applies, and the loading flag stays on until that one ends.
 */
export function useTransactionList(query: TransactionQuery, queryKey: string, reload: number) {
  const [state, setState] = useState<TransactionListState>({
    page: null,
    error: null,
    loading: true,
    loads: 0,
  });
  const latest = useRef(0);
  const queryRef = useRef(query);
  queryRef.current = query;

  // biome-ignore lint/correctness/useExhaustiveDependencies: the query's key and the reload count decide when to ask
  useEffect(() => {
    const request = ++latest.current;
    setState((current) => ({ ...current, loading: true }));
    fetchTransactions(queryRef.current).then(
      (page) => {
        if (request !== latest.current) return;
        setState((current) => ({ page, error: null, loading: false, loads: current.loads + 1 }));
      },
      (failure: unknown) => {
        if (request !== latest.current) return;
        setState((current) => ({ ...current, error: errorMessage(failure), loading: false }));
      },
    );
    return () => {
      if (latest.current === request) latest.current++;
    };
  }, [queryKey, reload]);

  /** Changes the current page in place (a row's category), without asking again. */
  const edit = (change: (page: TransactionPage) => TransactionPage) =>
    setState((current) => (current.page ? { ...current, page: change(current.page) } : current));

  return { ...state, edit };
}
