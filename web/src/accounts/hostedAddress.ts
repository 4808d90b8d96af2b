// Which hosted bank-link addresses the app opens: https only, and plain http on a loopback host
// for builds that talk to a service on a loopback host themselves (the local stand-in).

function isLoopbackHost(hostname: string): boolean {
  // The URL parser has already turned every IPv4 spelling into dotted decimal.
  return hostname === "localhost" || hostname === "[::1]" || /^127(\.\d{1,3}){3}$/.test(hostname);
}

function parse(address: string): URL | null {
  try {
    return new URL(address);
  } catch {
    return null;
  }
}

/** The address to open, or null when it must not be opened at all. */
export function allowedHostedAddress(address: string, apiOrigin: string): string | null {
  const url = parse(address);
  if (!url) return null;
  if (url.protocol === "https:") return url.href;
  const api = parse(apiOrigin);
  const localBuild = api?.protocol === "http:" && isLoopbackHost(api.hostname);
  if (localBuild && url.protocol === "http:" && isLoopbackHost(url.hostname)) return url.href;
  return null;
}
