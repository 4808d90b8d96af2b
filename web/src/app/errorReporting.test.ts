import * as Sentry from "@sentry/react";
import { expect, test, vi } from "vitest";
import { patience } from "../test/patience";
import { filtered, scrubDeep, scrubUrls } from "./errorReporting";

const settings = vi.hoisted(() => ({ dsn: "" }));
vi.mock("../config", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../config")>()),
  get sentryDsn() {
    return settings.dsn;
  },
}));

/** A fresh start-up: nothing held, the library not yet started. */
async function freshReporting() {
  vi.resetModules();
  return import("./errorReporting");
}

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
  const reporting = await freshReporting();
  reporting.initErrorReporting();
  await reporting.startErrorReporting();
  reporting.captureException(new Error("boom"));
  await Sentry.flush(50);
  expect(fetchSpy).not.toHaveBeenCalled();
  expect(beacon).not.toHaveBeenCalled();
  await Sentry.close();
});

test("errors raised before the library starts are held, then reported as it reports them", async () => {
  settings.dsn = "https://0123456789abcdef0123456789abcdef@o1.ingest.sentry.io/1234567890123456";
  vi.spyOn(globalThis, "fetch").mockResolvedValue(new Response("{}"));
  const reported: Sentry.Event[] = [];
  // Sees each event as it would be sent, then drops it: nothing leaves the machine.
  Sentry.getGlobalScope().addEventProcessor((event) => {
    if (!event.type) reported.push(event);
    return null;
  });
  const summary = (event: Sentry.Event) => {
    const exception = event.exception?.values?.at(-1);
    return [exception?.value, exception?.mechanism?.type, exception?.mechanism?.handled];
  };
  const reporting = await freshReporting();
  reporting.initErrorReporting();

  // Nobody starts the library: the first error held loads it at once.
  window.dispatchEvent(
    new ErrorEvent("error", { error: new Error("uncaught"), message: "uncaught" }),
  );
  window.dispatchEvent(
    Object.assign(new Event("unhandledrejection"), { reason: new Error("rejected") }),
  );
  reporting.reactErrorReporter()(new Error("render failed"), { componentStack: "\n    at Page" });
  reporting.captureException(new Error("page file failed"));

  // Loading the library takes a while on a busy machine.
  const loaded = { timeout: patience(15_000) };
  await vi.waitFor(() => expect(reported).toHaveLength(4), loaded);
  expect(reported.map(summary)).toEqual([
    ["uncaught", "auto.browser.global_handlers.onerror", false],
    ["rejected", "auto.browser.global_handlers.onunhandledrejection", false],
    ["render failed", "auto.function.react.error_handler", false],
    ["page file failed", "generic", true],
  ]);
  expect(reported.map((event) => event.tags?.platform)).toEqual(Array(4).fill("desktop"));
  // Started with the same settings, tracing included.
  expect(Sentry.getClient()?.getOptions()).toMatchObject({
    environment: "desktop",
    tracesSampleRate: 0.2,
    tracePropagationTargets: ["http://127.0.0.1:4010/api"],
  });
  expect(Sentry.getClient()?.getIntegrationByName("BrowserTracing")).toBeDefined();
  // React's component stack rides along as the error's cause.
  expect(reported[2]?.exception?.values?.[0]?.type).toBe("React ErrorBoundary Error");

  // Once started, an error goes to the library alone, reported once.
  window.dispatchEvent(new ErrorEvent("error", { error: new Error("later"), message: "later" }));
  reporting.captureException(new Error("marker"));
  await vi.waitFor(() => expect(reported.map(summary).at(-1)?.[0]).toBe("marker"), loaded);
  expect(reported.slice(4).map(summary)).toEqual([
    ["later", "auto.browser.global_handlers.onerror", false],
    ["marker", "generic", true],
  ]);
  await Sentry.close();
});

test("when the library's file fails to load, the next error tries again", async () => {
  let attempts = 0;
  const reported: unknown[] = [];
  vi.doMock("./startSentry", () => {
    attempts += 1;
    if (attempts === 1) throw new TypeError("Failed to fetch dynamically imported module");
    return {
      startSentry: () => ({
        captureException: (error: unknown) => reported.push(error),
        reactError: () => {},
      }),
    };
  });
  const reporting = await freshReporting();
  reporting.captureException("held when the file failed");
  await reporting.startErrorReporting();
  expect(attempts).toBe(1);

  reporting.captureException("after the failure");
  await reporting.startErrorReporting();
  expect(attempts).toBe(2);
  expect(reported).toEqual(["after the failure"]);
  vi.doUnmock("./startSentry");
});
