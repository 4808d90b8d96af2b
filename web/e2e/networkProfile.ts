// What the network did during a benchmark's step, as the browser's DevTools protocol saw it:
// when each request was asked for, when it went on the wire and when its answer ended.
import type { Page } from "playwright-core";

interface Traced {
  url: string;
  method: string;
  /** Wall-clock milliseconds of the ask, and the protocol's monotonic seconds of the same moment. */
  wall: number;
  monotonic: number;
  sent?: number;
  firstByte?: number;
  end?: number;
  cancelled?: boolean;
}

interface ProtocolTiming {
  requestTime: number;
  sendStart: number;
  receiveHeadersEnd: number;
}

export interface NetworkProfile {
  /** One line per request in flight at or after `since` (wall-clock ms), times relative to it. */
  linesSince(since: number): string[];
  /** The first request (not a preflight) asked at or after `since` whose address matches. */
  firstSince(
    since: number,
    address: RegExp,
  ): { asked: number; sent?: number; end?: number } | undefined;
}

const short = (url: string) => {
  const { pathname, search } = new URL(url);
  const path = pathname.replace(/^\/assets\//, "");
  return `${path}${search}`.slice(0, 70);
};

/** Records every request of `page` from now on. */
export async function recordNetwork(page: Page): Promise<NetworkProfile> {
  const session = await page.context().newCDPSession(page);
  const requests = new Map<string, Traced>();
  session.on("Network.requestWillBeSent", (event) => {
    requests.set(event.requestId, {
      url: event.request.url,
      method: event.request.method,
      wall: event.wallTime * 1000,
      monotonic: event.timestamp,
    });
  });
  const wallOf = (traced: Traced, monotonic: number) =>
    traced.wall + (monotonic - traced.monotonic) * 1000;
  session.on("Network.responseReceived", (event) => {
    const traced = requests.get(event.requestId);
    const timing = event.response.timing as ProtocolTiming | undefined;
    if (!traced || !timing) return;
    const base = wallOf(traced, timing.requestTime);
    traced.sent = base + timing.sendStart;
    traced.firstByte = base + timing.receiveHeadersEnd;
  });
  session.on("Network.loadingFinished", (event) => {
    const traced = requests.get(event.requestId);
    if (traced) traced.end = wallOf(traced, event.timestamp);
  });
  session.on("Network.loadingFailed", (event) => {
    const traced = requests.get(event.requestId);
    if (!traced) return;
    traced.end = wallOf(traced, event.timestamp);
    traced.cancelled = event.canceled === true;
  });
  await session.send("Network.enable");
  return {
    linesSince(since) {
      const at = (time: number | undefined) =>
        time === undefined ? "     -" : String(Math.round(time - since)).padStart(6);
      return [...requests.values()]
        .filter((traced) => traced.end === undefined || traced.end >= since)
        .sort((a, b) => a.wall - b.wall)
        .map(
          (traced) =>
            `${at(traced.wall)} asked ${at(traced.sent)} sent ${at(traced.firstByte)} headers ${at(traced.end)} ${traced.cancelled ? "cancelled" : "ended  "}  ${traced.method.padEnd(7)} ${short(traced.url)}`,
        );
    },
    firstSince(since, address) {
      const found = [...requests.values()]
        .filter((traced) => traced.method !== "OPTIONS" && traced.wall >= since)
        .sort((a, b) => a.wall - b.wall)
        .find((traced) => address.test(traced.url));
      const relative = (time: number | undefined) =>
        time === undefined ? undefined : Math.round(time - since);
      return (
        found && {
          asked: Math.round(found.wall - since),
          sent: relative(found.sent),
          end: relative(found.end),
        }
      );
    },
  };
}
