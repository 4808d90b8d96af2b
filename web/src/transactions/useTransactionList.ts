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
  /** The entrance of the answer shown, as it was asked for with its request. */
  entrance: string;
}

interface Answered {
  page: TransactionPage | null;
  error: string | null;
  loads: number;
  entrance: string;
  /** The number of the request whose answer (or failure) this is; 0 before the first one ends. */
  request: number;
}

/** The request a render asks for: a new number whenever the query or the reload count changes. */
interface Asked {
  key: string;
  number: number;
}

/**
 * Asks for the list whenever the query or the reload count changes. Only the newest request's
 * answer applies, and the loading flag stays on until that one ends, also when it asks for a
 * query an earlier answer already showed. The flag is read off the answer's request number
 * rather than kept in state, so starting a request renders nothing by itself. Each answer enters
 * with the `entrance` given with its request; the rows on screen keep theirs until then.
 */
export function useTransactionList(
  query: TransactionQuery,
  queryKey: string,
  reload: number,
  entrance: string,
) {
  const [answered, setAnswered] = useState<Answered>({
    page: null,
    error: null,
    loads: 0,
    entrance,
    request: 0,
  });
  const key = `${reload}:${queryKey}`;
  const [asked, setAsked] = useState<Asked>({ key, number: 1 });
  // Numbered as the render starts (React renders again at once, before anything is drawn), so
  // the first render of a new request already reads as loading.
  let request = asked.number;
  if (asked.key !== key) {
    request = asked.number + 1;
    setAsked({ key, number: request });
  }
  const newest = useNewest();
  const queryRef = useRef(query);
  queryRef.current = query;
  const entranceRef = useRef(entrance);
  entranceRef.current = entrance;

  // Sent as the page commits rather than once its first frame is drawn (effects wait for that),
  // so the service answers while the frame is drawn. A request overtaken by the next runs to its
  // end unheeded; leaving the page cancels the one still out (`useNewest`).
  useLayoutEffect(() => {
    const enter = entranceRef.current;
    void newest.run(
      () => fetchTransactions(queryRef.current),
      (page) =>
        setAnswered((current) => ({
          page,
          error: null,
          loads: current.loads + 1,
          entrance: enter,
          request,
        })),
      (failure) =>
        setAnswered((current) => ({ ...current, error: errorMessage(failure), request })),
    );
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
    entrance: answered.entrance,
  };
  return { ...state, edit };
}
