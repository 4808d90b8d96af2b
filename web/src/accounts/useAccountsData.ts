// The accounts page's two lists, loaded side by side; each applies only its newest answer.
import { useCallback, useEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import { fetchItems, fetchManualGroups } from "./api";
import type { ManualGroup, PlaidItem } from "./types";

/** Applies a load's answer only while it is the newest request of its list. */
function newestOnly<T>(
  counter: { current: number },
  request: Promise<T>,
  onValue: (value: T) => void,
  onError: (message: string) => void,
): Promise<void> {
  const ticket = ++counter.current;
  return request.then(
    (value) => {
      if (ticket === counter.current) onValue(value);
    },
    (failure: unknown) => {
      if (ticket === counter.current) onError(errorMessage(failure));
    },
  );
}

export function useAccountsData() {
  const [items, setItems] = useState<PlaidItem[]>([]);
  const [groups, setGroups] = useState<ManualGroup[]>([]);
  const [itemsError, setItemsError] = useState<string | null>(null);
  const [groupsError, setGroupsError] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const itemsRequest = useRef(0);
  const groupsRequest = useRef(0);
  const mounted = useRef(true);

  const load = useCallback(async () => {
    await Promise.all([
      newestOnly(
        itemsRequest,
        fetchItems(),
        (value) => {
          setItems(value);
          setItemsError(null);
        },
        setItemsError,
      ),
      newestOnly(
        groupsRequest,
        fetchManualGroups(),
        (value) => {
          setGroups(value);
          setGroupsError(null);
        },
        setGroupsError,
      ),
    ]);
    if (mounted.current) setLoading(false);
  }, []);

  useEffect(() => {
    mounted.current = true;
    void load();
    return () => {
      mounted.current = false;
      // Nothing answered after the page left is applied.
      itemsRequest.current++;
      groupsRequest.current++;
    };
  }, [load]);

  return {
    items,
    groups,
    itemsError,
    groupsError,
    loading,
    load,
    retryItems: () => {
      setItemsError(null);
      setLoading(true);
      void load();
    },
    retryGroups: () => {
      setGroupsError(null);
      void load();
    },
  };
}
