import { afterAll, beforeAll, describe } from "vitest";

/** Zones on both sides of UTC, one of them crossing daylight saving in March. */
export const testZones = ["America/New_York", "Pacific/Auckland"] as const;

/** Runs `body` once per test zone, with the process's local time zone set to it. */
export function describeInZones(title: string, body: (zone: string) => void): void {
  describe.each(testZones)(`${title} (%s)`, (zone) => {
    const original = process.env.TZ;
    beforeAll(() => {
      process.env.TZ = zone;
    });
    afterAll(() => {
      if (original === undefined) delete process.env.TZ;
      else process.env.TZ = original;
    });
    body(zone);
  });
}
