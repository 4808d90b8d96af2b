import { invoke, listen, type Unlisten } from "./platform";

function versionOf(payload: unknown): string | null {
  if (typeof payload !== "object" || payload === null || !("version" in payload)) return null;
  return typeof payload.version === "string" && payload.version !== "" ? payload.version : null;
}

/** Calls back with the version of every update the shell announces as ready. */
export function onUpdateReady(callback: (version: string) => void): Promise<Unlisten> {
  return listen("update-ready", ({ payload }) => {
    const version = versionOf(payload);
    if (version) callback(version);
  });
}

/** The version of an update already downloaded, or null. */
export async function pendingUpdate(): Promise<string | null> {
  const version = await invoke("pending_update");
  return typeof version === "string" && version !== "" ? version : null;
}

/** Installs the downloaded update; on success the app restarts and this never settles. */
export async function installUpdate(): Promise<void> {
  await invoke("install_update");
}
