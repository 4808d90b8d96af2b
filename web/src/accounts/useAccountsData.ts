// The accounts page's two lists, loaded side by side; each applies only its newest answer.
import { useCallback, useEffect, useRef, useState } from "react";
import { useNewest } from "../ui/useNewest";
import { fetchItems, fetchManualGroups } from "./api";
import type { ManualGroup, PlaidItem } from "./types";

export function useAccountsData() {
  const [items, setItems] = useState<PlaidItem[]>([]);
  const [groups, setGroups] = useState<ManualGroup[]>([]);
  const [itemsError, setItemsError] = useState<string | null>(null);
  const [groupsError, setGroupsError] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const itemsRequest = useNewest();
  const groupsRequest = useNewest();
  const mounted = useRef(true);

  const load = useCallback(async () => {
    await Promise.all([
      itemsRequest.run(
        fetchItems(),
        (value) => {
          setItems(value);
          setItemsError(null);
        },
        setItemsError,
      ),
      groupsRequest.run(
        fetchManualGroups(),
        (value) => {
          setGroups(value);
          setGroupsError(null);
        },
        setGroupsError,
      ),
    ]);
    if (mounted.current) setLoading(false);
  }, [itemsRequest, groupsRequest]);

  // Nothing answered after the page left is applied: the handles drop their requests then.
  useEffect(() => {
    mounted.current = true;
    void load();
    return () => {
      mounted.current = false;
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
