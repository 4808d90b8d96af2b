import * as Sentry from "@sentry/react";
import { expect, test, vi } from "vitest";
import { filtered, initErrorReporting, scrubDeep, scrubUrls } from "./errorReporting";

test.each([
  ["/verify?token=abc123", `/verify?token=${filtered}`],
  ["/reset?token=abc&next=%2F", `/reset?token=${filtered}&next=%2F`],
  ["/signup?invite=inv_9&email=ada%40example.com", `/signup?invite=${filtered}&email=${filtered}`],
  [
    "https://api.talvik.app/api/x?user=ada%40example.com",
    `https://api.talvik.app/api/x?user=${filtered}`,
  ],
  [
    "https://api.talvik.app/api/x?resetToken=1#frag",
    `https://api.talvik.app/api/x?resetToken=${filtered}#frag`,
  ],
  ["talvik://plaid/complete?session=s1", "talvik://plaid/complete?session=s1"],
  ["/transactions?from=2024-01-01&to=2024-01-31", "/transactions?from=2024-01-01&to=2024-01-31"],
  ["GET /verify?token=abc failed", `GET /verify?token=${filtered} failed`],
  ["no address here", "no address here"],
])("%s", (text, expected) => {
  expect(scrubUrls(text)).toBe(expected);
});

test("every address in a report and its breadcrumbs is scrubbed", () => {
  const report = {
    request: { url: "http://localhost/verify?token=t1", headers: { Referer: "/signup?invite=i1" } },
    breadcrumbs: [
      { category: "navigation", data: { from: "/login", to: "/reset?token=t2" } },
      { category: "fetch", data: { url: "https://api.talvik.app/api/auth/x?email=a@b.co" } },
    ],
    extra: { count: 3 },
  };
  const scrubbed = JSON.stringify(scrubDeep(report));
  for (const secret of ["t1", "i1", "t2", "a@b.co"]) expect(scrubbed).not.toContain(secret);
  expect(scrubbed).toContain('"count":3');
});

test("without an address nothing leaves the machine", async () => {
  const fetchSpy = vi
    .spyOn(globalThis, "fetch")
    .mockRejectedValue(new Error("no network in tests"));
  const beacon = vi.fn(() => true);
  Object.defineProperty(navigator, "sendBeacon", { value: beacon, configurable: true });
  initErrorReporting();
  Sentry.captureException(new Error("boom"));
  await Sentry.flush(50);
  expect(fetchSpy).not.toHaveBeenCalled();
  expect(beacon).not.toHaveBeenCalled();
  await Sentry.close();
});
