// The accounts page's two lists, asked for side by side and applied together once both have
// ended; only the newest load applies, and nothing after the page left.
import { useCallback, useEffect, useState } from "react";
import { errorMessage } from "../api/errors";
import { useNewest } from "../ui/useNewest";
import { fetchItems, fetchManualGroups } from "./api";
import type { ManualGroup, PlaidItem } from "./types";

const ignore = () => {};

export function useAccountsData() {
  const [items, setItems] = useState<PlaidItem[]>([]);
  const [groups, setGroups] = useState<ManualGroup[]>([]);
  const [itemsError, setItemsError] = useState<string | null>(null);
  const [groupsError, setGroupsError] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const loads = useNewest();

  /** Resolves once the load has ended, applied or overtaken. */
  const load = useCallback(
    () =>
      loads.run(
        () => Promise.allSettled([fetchItems(), fetchManualGroups()]),
        ([itemsAnswer, groupsAnswer]) => {
          // A failed list keeps what it showed before, beside its error.
          if (itemsAnswer.status === "fulfilled") setItems(itemsAnswer.value);
          setItemsError(
            itemsAnswer.status === "rejected" ? errorMessage(itemsAnswer.reason) : null,
          );
          if (groupsAnswer.status === "fulfilled") setGroups(groupsAnswer.value);
          setGroupsError(
            groupsAnswer.status === "rejected" ? errorMessage(groupsAnswer.reason) : null,
          );
          setLoading(false);
        },
        ignore,
      ),
    [loads],
  );

  useEffect(() => {
    void load();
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
