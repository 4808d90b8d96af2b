// While the tour runs, the page's fetch answers the service's reads from the demonstration data
// and swallows its writes, so no page needs to know the tour is on.
import { apiUrl } from "../api/client";
import { demoResponse } from "./demoResponse";

/** Sign-in, session and profile calls (the tour's own among them) always reach the service. */
export const DEMO_PASS_THROUGH = ["/api/auth/", "/api/profile/"] as const;

const reportPdfPath = /^\/api\/reports\/monthly\/\d{4}-\d{2}\/pdf$/;

/** The page's own fetch while the interceptor is in its place. */
let original: typeof window.fetch | null = null;

function requestUrl(input: RequestInfo | URL): URL {
  // Checked by shape, not class: a URL or Request of another realm must read the same.
  const text = typeof input === "string" ? input : "url" in input ? input.url : input.href;
  return new URL(text, window.location.origin);
}

/**
 * A call of this interface's service: on its API origin or, for relative paths, the page's.
 * Other sites keep their own "/api/" paths (the error reporter posts to one).
 */
function isServiceCall(url: URL): boolean {
  const path = url.pathname;
  if (!path.startsWith("/api/") || DEMO_PASS_THROUGH.some((prefix) => path.startsWith(prefix))) {
    return false;
  }
  const origin = window.location.origin;
  return url.origin === origin || url.origin === new URL(apiUrl("/"), origin).origin;
}

function requestMethod(input: RequestInfo | URL, init?: RequestInit): string {
  const fromRequest = typeof input === "object" && "method" in input ? input.method : undefined;
  return (init?.method || fromRequest || "GET").toUpperCase();
}

function jsonResponse(value: object): Response {
  return new Response(JSON.stringify(value), {
    status: 200,
    headers: { "content-type": "application/json" },
  });
}

function interceptor(pageFetch: typeof window.fetch): typeof window.fetch {
  return async (input, init) => {
    const url = requestUrl(input);
    if (!isServiceCall(url)) return pageFetch(input, init);
    const method = requestMethod(input, init);
    if (method === "GET" && reportPdfPath.test(url.pathname)) {
      // The sample report comes from the service's origin: in the desktop build the page's own
      // origin serves only the interface files.
      return pageFetch(apiUrl("/api/reports/demo/pdf"), init);
    }
    const answer = demoResponse(url, method);
    // A request its caller gave up on fails as the network's would, whoever answers it.
    init?.signal?.throwIfAborted();
    return answer === undefined ? pageFetch(input, init) : jsonResponse(answer);
  };
}

/** Puts the interceptor in place of the page's fetch; a second call changes nothing. */
export function installDemoFetch(): void {
  if (original !== null) return;
  const pageFetch = window.fetch;
  original = pageFetch;
  window.fetch = interceptor(pageFetch.bind(window));
}

/** Gives the page its own fetch back; nothing happens when the interceptor is not in place. */
export function removeDemoFetch(): void {
  if (original === null) return;
  window.fetch = original;
  original = null;
}
