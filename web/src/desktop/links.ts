import { openUrl } from "./platform";

/** Opens a web or mail address with the system's default handler. */
export function openExternal(url: string): Promise<void> {
  return openUrl(url);
}
