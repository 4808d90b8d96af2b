import {
  createContext,
  type ReactNode,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useState,
} from "react";
import { ApiError, errorMessage } from "../api/errors";
import { setReadOnlyMode } from "../api/readOnlyMode";
import { useNewest } from "../ui/useNewest";
import { fetchHousehold } from "./api";
import { type Household, readOnlyModeFor } from "./household";

export type HouseholdState = {
  data: Household | null;
  error: string | null;
  /** The last load was refused with 403: the user is in no household. */
  noMembership: boolean;
  loading: boolean;
  reload: () => Promise<void>;
};

export type HouseholdLoad = Omit<HouseholdState, "reload">;

const idleState: HouseholdState = {
  data: null,
  error: null,
  noMembership: false,
  loading: true,
  reload: async () => {},
};

const HouseholdContext = createContext<HouseholdState>(idleState);

/** The state after a load; the access mode is set before anyone sees the data. */
function householdLoaded(household: Household): HouseholdLoad {
  setReadOnlyMode(readOnlyModeFor(household));
  return { data: household, error: null, noMembership: false, loading: false };
}

/** The state after a failed load: no access mode, and a 403 means the user is in no household. */
function householdFailed(failure: unknown): HouseholdLoad {
  setReadOnlyMode(null);
  return {
    data: null,
    error: errorMessage(failure),
    noMembership: failure instanceof ApiError && failure.status === 403,
    loading: false,
  };
}

/** Loads the signed-in user's household once, and again on `reload`. */
export function HouseholdProvider({ children }: { children: ReactNode }) {
  const [load, setLoad] = useState<HouseholdLoad>(idleState);
  const newest = useNewest();

  // An answer for a provider that is gone must not set the access mode of the next one, and
  // an older answer must not overwrite a newer one (a member's role may have just changed).
  const reload = useCallback(async () => {
    setLoad((state) => ({ ...state, loading: true }));
    await newest.run(
      () => fetchHousehold(),
      (household) => setLoad(householdLoaded(household)),
      (failure) => setLoad(householdFailed(failure)),
    );
  }, [newest]);

  useEffect(() => {
    void reload();
    // Whoever signs in next starts without this member's mode.
    return () => setReadOnlyMode(null);
  }, [reload]);

  const value = useMemo(() => ({ ...load, reload }), [load, reload]);
  return <HouseholdContext.Provider value={value}>{children}</HouseholdContext.Provider>;
}

export function useHousehold(): HouseholdState {
  return useContext(HouseholdContext);
}
