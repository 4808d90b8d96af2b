// Where a notification may lead. Its addresses come from the service and are followed only
// when they are the interface's own paths or ordinary web addresses.

export type LinkTarget = { kind: "app"; path: string } | { kind: "web"; url: string };

// Stands in for the interface's own origin while an in-app path is resolved.
const appBase = "http://talvik.invalid";

export function linkTarget(href: string | null | undefined): LinkTarget | null {
  if (!href) return null;
  if (href.startsWith("/")) {
    // Addresses lose tabs and line breaks and read "\" as "/", so "//host", "/\host" and
    // "/<tab>/host" all name another origin: resolve the path before trusting it.
    let url: URL;
    try {
      url = new URL(href, appBase);
    } catch {
      return null;
    }
    return url.origin === appBase
      ? { kind: "app", path: `${url.pathname}${url.search}${url.hash}` }
      : null;
  }
  try {
    const url = new URL(href);
    return url.protocol === "https:" || url.protocol === "http:"
      ? { kind: "web", url: url.href }
      : null;
  } catch {
    return null;
  }
}

/** Opens an address with the system's handler; a plain browser opens a new tab instead. */
export async function openWebAddress(url: string): Promise<void> {
  try {
    await (await import("../desktop/links")).openExternal(url);
  } catch {
    window.open(url, "_blank", "noopener,noreferrer");
  }
}
