import { deepLink, invoke, listen, openUrl, type ShellEvent, type Unlisten } from "./platform";

/** Opens the shell's bank-link window at the hosted link address. */
export async function openLinkWindow(url: string): Promise<void> {
  await invoke("open_link_window", { url });
}

export async function closeLinkWindow(): Promise<void> {
  await invoke("close_link_window");
}

export function onLinkWindowClosed(callback: (event: ShellEvent) => void): Promise<Unlisten> {
  return listen("plaid-link-closed", callback);
}

/** Opens the hosted bank link in the system browser. */
export function openHostedLink(url: string): Promise<void> {
  return openUrl(url);
}

/** A link back into the app that says a bank link finished in the system browser. */
export function isPlaidCompleteUrl(url: string): boolean {
  const rest = url.startsWith("talvik://") ? url.slice("talvik://".length) : url;
  return rest.startsWith("plaid/complete");
}

/**
 * Calls back when a bank link finishes: at once when the app was opened by the
 * finish link, then on every later finish link or finish in the bank-link window.
 * The callback may run more than once.
 */
export async function onPlaidComplete(callback: () => void): Promise<Unlisten> {
  // Without the addresses that opened the app there is simply nothing to report yet.
  const opened = await deepLink.getCurrent().catch(() => null);
  if (opened?.some(isPlaidCompleteUrl)) callback();
  const stopLinks = await deepLink.onOpenUrl((urls) => {
    if (urls.some(isPlaidCompleteUrl)) callback();
  });
  let stopWindow: Unlisten;
  try {
    stopWindow = await listen("plaid-link-complete", () => callback());
  } catch (error) {
    stopLinks();
    throw error;
  }
  return () => {
    stopLinks();
    stopWindow();
  };
}
