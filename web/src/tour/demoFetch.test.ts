import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { apiUrl } from "../api/client";
import { installDemoFetch, removeDemoFetch } from "./demoFetch";

const pageFetch = window.fetch;
const recorder = vi.fn<typeof window.fetch>(async () => new Response("from the service"));

beforeEach(() => {
  recorder.mockClear();
  window.fetch = recorder;
});

afterEach(() => {
  removeDemoFetch();
  window.fetch = pageFetch;
});

const init = { method: "GET", headers: { authorization: "Bearer t" } } satisfies RequestInit;

describe("while the tour runs", () => {
  beforeEach(() => {
    installDemoFetch();
  });

  test.each<[string, RequestInfo | URL, RequestInit | undefined]>([
    ["a sign-in call", apiUrl("/api/auth/sign-in"), { method: "POST", body: "{}" }],
    ["the tour's state", apiUrl("/api/profile/tour"), undefined],
    ["the tour's completion", apiUrl("/api/profile/tour"), { method: "POST" }],
    ["a profile call as a Request", new Request(apiUrl("/api/profile/avatar")), undefined],
    ["a page file", "/assets/logo.svg", undefined],
    ["another site's API", "https://errors.example/api/42/envelope/", { method: "POST" }],
    ["a path only beginning like the API", "/apix/plaid/items", undefined],
    ["the household", apiUrl("/api/household"), init],
    ["notifications as a URL", new URL(apiUrl("/api/notifications")), undefined],
    [
      "a transaction's detail as a Request",
      new Request(apiUrl("/api/plaid/transactions/t1")),
      undefined,
    ],
    ["a report PDF of no month", apiUrl("/api/reports/monthly/latest/pdf"), init],
  ])("%s reaches the service unchanged", async (_, input, options) => {
    const response = await window.fetch(input, options);
    expect(await response.text()).toBe("from the service");
    expect(recorder).toHaveBeenCalledTimes(1);
    expect(recorder.mock.calls[0]?.[0]).toBe(input);
    expect(recorder.mock.calls[0]?.[1]).toBe(options);
    // A detached fetch throws "Illegal invocation" in a browser.
    expect(recorder.mock.contexts[0]).toBe(window);
  });

  test.each<[string, RequestInfo | URL, RequestInit | undefined, unknown]>([
    [
      "a read on the page's origin",
      "/api/plaid/categories",
      undefined,
      expect.arrayContaining(["Dining"]),
    ],
    ["a read on the API origin", apiUrl("/api/plaid/manual/accounts"), init, []],
    ["a read as a URL", new URL(apiUrl("/api/plaid/transactions/pairs/review")), undefined, []],
    [
      "a read as a Request",
      new Request(apiUrl("/api/plaid/rules")),
      undefined,
      [expect.objectContaining({ id: "demo-rule-coffee" })],
    ],
    ["a write by its options", apiUrl("/api/plaid/transactions/t1"), { method: "patch" }, {}],
    [
      "a write by its Request",
      new Request(apiUrl("/api/plaid/budgets"), { method: "PUT", body: "{}" }),
      undefined,
      {},
    ],
    [
      "a write whose options override its Request",
      new Request(apiUrl("/api/plaid/rules")),
      { method: "DELETE" },
      {},
    ],
    ["a household change", apiUrl("/api/household/members"), { method: "POST" }, {}],
    ["a notification mark", apiUrl("/api/notifications/read"), { method: "POST" }, {}],
    ["a write to a report PDF", apiUrl("/api/reports/monthly/2026-02/pdf"), { method: "POST" }, {}],
  ])("%s is answered here and never sent", async (_, input, options, body) => {
    const response = await window.fetch(input, options);
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("application/json");
    expect(await response.json()).toEqual(body);
    expect(recorder).not.toHaveBeenCalled();
  });

  test("a month's report PDF is the sample from the service's origin, with the same options", async () => {
    await window.fetch(apiUrl("/api/reports/monthly/2026-02/pdf"), init);
    expect(recorder).toHaveBeenCalledTimes(1);
    expect(recorder.mock.calls[0]?.[0]).toBe(apiUrl("/api/reports/demo/pdf"));
    expect(recorder.mock.calls[0]?.[1]).toBe(init);
  });
});

describe("installing and removing", () => {
  test("removing gives the page its own fetch back", async () => {
    installDemoFetch();
    expect(window.fetch).not.toBe(recorder);
    removeDemoFetch();
    expect(window.fetch).toBe(recorder);
    await window.fetch(apiUrl("/api/plaid/items"), { method: "DELETE" });
    expect(recorder).toHaveBeenCalledTimes(1);
  });

  test("a second install keeps the first original", async () => {
    installDemoFetch();
    const interceptor = window.fetch;
    installDemoFetch();
    expect(window.fetch).toBe(interceptor);
    removeDemoFetch();
    expect(window.fetch).toBe(recorder);
  });

  test("removing when not installed changes nothing, and a later install still works", async () => {
    removeDemoFetch();
    expect(window.fetch).toBe(recorder);
    installDemoFetch();
    await window.fetch(apiUrl("/api/plaid/items"), { method: "DELETE" });
    expect(recorder).not.toHaveBeenCalled();
  });
});
