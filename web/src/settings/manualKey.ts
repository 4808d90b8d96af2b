/**
 * The authenticator key to type by hand: the `secret` parameter of the set-up URI, as written
 * (no percent-decoding), or null when the URI has none.
 */
export function manualKey(totpURI: string): string | null {
  const match = /[?&]secret=([^&]*)/.exec(totpURI);
  return match?.[1] ? match[1] : null;
}
