// Where a notification may lead. Its addresses come from the service and are followed only
// when they are the interface's own paths or ordinary web addresses.

export type LinkTarget = { kind: "app"; path: string } | { kind: "web"; url: string };

export function linkTarget(href: string | null | undefined): LinkTarget | null {
  if (!href) return null;
  // "//host" and "/\host" would leave the interface for another origin.
  if (href.startsWith("/")) {
    return href.startsWith("//") || href.startsWith("/\\") ? null : { kind: "app", path: href };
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
    await (await import("../app/desktop/links")).openExternal(url);
  } catch {
    window.open(url, "_blank", "noopener,noreferrer");
  }
}
