import { invoke } from "./platform";

/** The session token kept in the system's credential store, or null when none is stored. */
export async function readSecret(): Promise<string | null> {
  const token = await invoke("read_session_token");
  return typeof token === "string" ? token : null;
}

export async function writeSecret(token: string): Promise<void> {
  await invoke("write_session_token", { token });
}

export async function deleteSecret(): Promise<void> {
  await invoke("clear_session_token");
}
