// Which cards of the accounts page are collapsed: connection ids and manual kinds share one key.

export const collapsedGroupsKey = "talvik-collapsed-institutions";

function read(): Set<string> {
  let stored: unknown;
  try {
    stored = JSON.parse(localStorage.getItem(collapsedGroupsKey) ?? "[]");
  } catch {
    return new Set();
  }
  if (!Array.isArray(stored)) return new Set();
  return new Set(stored.filter((key): key is string => typeof key === "string"));
}

function write(keys: ReadonlySet<string>): void {
  try {
    localStorage.setItem(collapsedGroupsKey, JSON.stringify([...keys]));
  } catch {
    // A full or blocked storage only forgets the choice.
  }
}

/** Reads afresh, changes the given keys and writes the whole set back. */
function update(change: (keys: Set<string>) => void): Set<string> {
  const keys = read();
  change(keys);
  write(keys);
  return keys;
}

export const collapsedGroupsStore = {
  read,
  write,
  toggle: (key: string) =>
    update((keys) => {
      if (!keys.delete(key)) keys.add(key);
    }),
  /** Collapses (or expands) every given key, leaving the others as they are. */
  setAll: (changed: readonly string[], collapsed: boolean) =>
    update((keys) => {
      for (const key of changed) {
        if (collapsed) keys.add(key);
        else keys.delete(key);
      }
    }),
};
