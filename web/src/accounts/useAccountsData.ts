// The accounts page's two lists, asked for side by side; each shows as soon as its own answer
// arrives, so the connection cards never wait for the manual accounts. Only the newest load
// applies, and nothing after the page left.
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
  // One handle per list, and one for the load as a whole, which ends when both have.
  const loads = useNewest();
  const itemLoads = useNewest();
  const groupLoads = useNewest();

  /** Resolves once the load has ended, applied or overtaken. */
  const load = useCallback(
    () =>
      loads.run(
        () =>
          Promise.all([
            // A failed list keeps what it showed before, beside its error.
            itemLoads.run(
              () => fetchItems(),
              (value) => {
                setItems(value);
                setItemsError(null);
              },
              (failure) => setItemsError(errorMessage(failure)),
            ),
            groupLoads.run(
              () => fetchManualGroups(),
              (value) => {
                setGroups(value);
                setGroupsError(null);
              },
              (failure) => setGroupsError(errorMessage(failure)),
            ),
          ]),
        () => setLoading(false),
        ignore,
      ),
    [loads, itemLoads, groupLoads],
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
