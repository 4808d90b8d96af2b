// The dashboard's live data: connections, manual accounts, recent activity and the net-worth
// history. Activity and history apply only their newest request's outcome, so a slow answer for
// an earlier search or range never replaces a later one.
import { useCallback, useEffect, useRef, useState } from "react";
import { fetchItems, fetchManualGroups } from "../accounts/api";
import type { ManualGroup, PlaidItem } from "../accounts/types";
import { errorMessage } from "../api/errors";
import { fetchTransactions } from "../transactions/api";
import type { TransactionRow } from "../transactions/types";
import { useRefreshOnFocus } from "../ui/useRefreshOnFocus";
import { fetchHistory } from "./api";
import type { NetWorthRange } from "./netWorth";
import type { NetWorthHistory } from "./types";

/** Runs `request`; its outcome is applied only while it is still the newest of its counter. */
function newestOnly<T>(
  counter: { current: number },
  request: () => Promise<T>,
  onValue: (value: T) => void,
  onError: (message: string) => void,
): void {
  const ticket = ++counter.current;
  request().then(
    (value) => {
      if (ticket === counter.current) onValue(value);
    },
    (failure: unknown) => {
      if (ticket === counter.current) onError(errorMessage(failure));
    },
  );
}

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

  const itemsRequest = useRef(0);
  const groupsRequest = useRef(0);
  const activityRequest = useRef(0);
  const historyRequest = useRef(0);
  // The refresh reads the newest search and range without being rebuilt for each.
  const searchRef = useRef(search);
  const rangeRef = useRef(range);

  const loadItems = useCallback(() => {
    newestOnly(itemsRequest, fetchItems, setItems, setPageError);
  }, []);
  const loadGroups = useCallback(() => {
    newestOnly(
      groupsRequest,
      fetchManualGroups,
      (value) => {
        setGroups(value);
        setManualError(null);
      },
      setManualError,
    );
  }, []);
  const loadActivity = useCallback((text: string) => {
    const trimmed = text.trim();
    newestOnly(
      activityRequest,
      () => fetchTransactions(trimmed ? { search: trimmed } : {}),
      (page) => {
        setRows(page.rows);
        setShownSearch(trimmed);
        setActivityLoaded(true);
      },
      (message) => {
        setPageError(message);
        setActivityLoaded(true);
      },
    );
  }, []);
  const loadHistory = useCallback((key: NetWorthRange) => {
    newestOnly(historyRequest, () => fetchHistory(key), setHistory, setPageError);
  }, []);

  const refresh = useCallback(() => {
    loadItems();
    loadGroups();
    loadActivity(searchRef.current);
    loadHistory(rangeRef.current);
  }, [loadItems, loadGroups, loadActivity, loadHistory]);

  useEffect(() => {
    refresh();
    const counters = [itemsRequest, groupsRequest, activityRequest, historyRequest];
    return () => {
      // Nothing answered after the page left is applied.
      for (const counter of counters) counter.current++;
    };
  }, [refresh]);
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
