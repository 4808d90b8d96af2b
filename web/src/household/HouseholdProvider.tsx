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

/** The state after a load ended; the access mode is set before anyone sees the data. */
export function afterHouseholdLoad(
  outcome: { ok: true; household: Household } | { ok: false; error: unknown },
): HouseholdLoad {
  if (outcome.ok) {
    setReadOnlyMode(readOnlyModeFor(outcome.household));
    return { data: outcome.household, error: null, noMembership: false, loading: false };
  }
  setReadOnlyMode(null);
  return {
    data: null,
    error: errorMessage(outcome.error),
    noMembership: outcome.error instanceof ApiError && outcome.error.status === 403,
    loading: false,
  };
}

/** Loads the signed-in user's household once, and again on `reload`. */
export function HouseholdProvider({ children }: { children: ReactNode }) {
  const [load, setLoad] = useState<HouseholdLoad>(idleState);
  const newest = useNewest();

  const reload = useCallback(async () => {
    setLoad((state) => ({ ...state, loading: true }));
    const outcome: Promise<Parameters<typeof afterHouseholdLoad>[0]> = fetchHousehold().then(
      (household) => ({ ok: true, household }),
      (error: unknown) => ({ ok: false, error }),
    );
    // An answer for a provider that is gone must not set the access mode of the next one, and
    // an older answer must not overwrite a newer one (a member's role may have just changed).
    await newest.run(
      outcome,
      (answered) => setLoad(afterHouseholdLoad(answered)),
      () => {},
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
