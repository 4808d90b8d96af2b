// The dashboard's live data: connections, manual accounts, recent activity and the net-worth
// history. Each applies only its newest request's outcome, so a slow answer for an earlier
// search or range never replaces a later one: every search and range asked for runs to its
// end, and only the newest one's answer is shown. Reads still out when the page is left are
// cancelled.
import { useCallback, useEffect, useRef, useState } from "react";
import { fetchItems, fetchManualGroups } from "../accounts/api";
import type { ManualGroup, PlaidItem } from "../accounts/types";
import { errorMessage } from "../api/errors";
import type { NetWorthRange } from "../ledger/netWorth";
import { fetchTransactions } from "../transactions/api";
import type { TransactionRow } from "../transactions/types";
import { useNewest } from "../ui/useNewest";
import { useRefreshOnFocus } from "../ui/useRefreshOnFocus";
import { fetchHistory } from "./api";
import type { NetWorthHistory } from "./types";

export function useOverviewData() {
  const [items, setItems] = useState<PlaidItem[]>([]);
  const [groups, setGroups] = useState<ManualGroup[]>([]);
  const [rows, setRows] = useState<TransactionRow[]>([]);
  const [search, setSearchText] = useState("");
  const [activityLoaded, setActivityLoaded] = useState(false);
  const [shownSearch, setShownSearch] = useState("");
  const [pageError, setPageError] = useState<string | null>(null);
  const [manualError, setManualError] = useState<string | null>(null);
  const [range, setRangeKey] = useState<NetWorthRange>("1m");
  const [history, setHistory] = useState<NetWorthHistory | null>(null);

  const itemsRequest = useNewest();
  const groupsRequest = useNewest();
  const activityRequest = useNewest();
  const historyRequest = useNewest();
  // The refresh reads the newest search and range without being rebuilt for each.
  const searchRef = useRef(search);
  const rangeRef = useRef(range);

  const failPage = useCallback((failure: unknown) => setPageError(errorMessage(failure)), []);
  const loadItems = useCallback(() => {
    void itemsRequest.run(() => fetchItems(), setItems, failPage);
  }, [itemsRequest, failPage]);
  const loadGroups = useCallback(() => {
    void groupsRequest.run(
      () => fetchManualGroups(),
      (value) => {
        setGroups(value);
        setManualError(null);
      },
      (failure) => setManualError(errorMessage(failure)),
    );
  }, [groupsRequest]);
  const loadActivity = useCallback(
    (text: string) => {
      const trimmed = text.trim();
      void activityRequest.run(
        () => fetchTransactions(trimmed ? { search: trimmed } : {}),
        (page) => {
          setRows(page.rows);
          setShownSearch(trimmed);
          setActivityLoaded(true);
        },
        (failure) => {
          setPageError(errorMessage(failure));
          setActivityLoaded(true);
        },
      );
    },
    [activityRequest],
  );
  const loadHistory = useCallback(
    (key: NetWorthRange) => {
      void historyRequest.run(() => fetchHistory(key), setHistory, failPage);
    },
    [historyRequest, failPage],
  );

  const refresh = useCallback(() => {
    loadItems();
    loadGroups();
    loadActivity(searchRef.current);
    loadHistory(rangeRef.current);
  }, [loadItems, loadGroups, loadActivity, loadHistory]);

  // Nothing answered after the page left is applied: the handles drop their requests then.
  useEffect(() => refresh(), [refresh]);
  useRefreshOnFocus(refresh);

  return {
    items,
    groups,
    rows,
    search,
    activityLoaded,
    shownSearch,
    pageError,
    manualError,
    range,
    history,
    setSearch: (text: string) => {
      searchRef.current = text;
      setSearchText(text);
      loadActivity(text);
    },
    setRange: (key: NetWorthRange) => {
      rangeRef.current = key;
      setRangeKey(key);
      loadHistory(key);
    },
    retryManual: () => {
      setManualError(null);
      loadGroups();
    },
  };
}
