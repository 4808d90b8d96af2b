import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { writeSecret } from "../desktop/secrets";
import {
  abortableBy,
  apiFetch,
  apiRequest,
  authPost,
  isOffline,
  probeHealth,
  withCursor,
  withQuery,
} from "./client";
import { ApiError, AuthError, OfflineError, ReadOnlyError, UnauthorizedError } from "./errors";
import { setReadOnlyMode } from "./readOnlyMode";
import { getSessionToken, setSessionToken } from "./tokens";

vi.mock("../desktop/secrets", () => ({
  readSecret: vi.fn(async () => null),
  writeSecret: vi.fn(async () => null),
  deleteSecret: vi.fn(async () => null),
}));

const fetchMock = vi.fn<typeof fetch>();

function answer(status: number, body?: string, headers?: Record<string, string>): Response {
  return new Response(status === 204 ? null : (body ?? null), { status, headers });
}

beforeEach(() => {
  fetchMock.mockReset();
  vi.stubGlobal("fetch", fetchMock);
});

afterEach(async () => {
  setReadOnlyMode(null);
  vi.useRealTimers();
  // leave the shared offline flag clear for the next test
  fetchMock.mockResolvedValue(answer(200, "{}"));
  await probeHealth();
});

describe("viewer write guard", () => {
  test.each([
    ["POST", "/api/household/invites", true],
    ["post", "/api/notifications/read", true],
    ["PATCH", "/api/profile", true],
    ["DELETE", "/api/admin/users/1", true],
    ["POST", "/api/householders", true], // a plain text prefix, not whole segments
    ["POST", "/api/plaid/rules", false],
    ["PUT", "/api/plaid/budgets", false],
    ["delete", "/api/plaid/items/1", false],
    [undefined, "/api/plaid/rules", true],
    ["GET", "/api/plaid/transactions", true],
  ])("%s %s is sent: %s", async (method, path, sent) => {
    setReadOnlyMode("viewer");
    fetchMock.mockResolvedValue(answer(200, "{}"));
    const call = apiRequest(path, method ? { method } : undefined);
    if (sent) {
      await expect(call).resolves.toEqual({});
      expect(fetchMock).toHaveBeenCalledTimes(1);
    } else {
      await expect(call).rejects.toEqual(
        new ReadOnlyError("You have view-only access to this household."),
      );
      expect(fetchMock).not.toHaveBeenCalled();
    }
  });

  test("without a read-only mode every write is sent", async () => {
    fetchMock.mockResolvedValue(answer(200, "[]"));
    await expect(apiRequest("/api/plaid/rules", { method: "POST" })).resolves.toEqual([]);
  });
});

describe("answers of apiRequest", () => {
  test.each([
    [400, '{"message":"Name is required"}', "Name is required"],
    [400, '{"message":["First problem","Second problem"]}', "First problem"],
    [400, '{"message":""}', "HTTP 400"],
    [422, '{"message":[3]}', "HTTP 422"],
    [400, "<html>oops</html>", "HTTP 400"],
    [404, "", "HTTP 404"],
    [500, '{"message":"Boom"}', "Boom"],
  ])("status %i with body %s gives %s", async (status, body, text) => {
    fetchMock.mockResolvedValue(answer(status, body));
    const error = await apiRequest("/api/plaid/rules").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ name: "ApiError", message: text, status });
    expect(isOffline()).toBe(false);
  });

  test("202 and 204 resolve with nothing whatever the body", async () => {
    fetchMock.mockResolvedValueOnce(answer(202, "not json"));
    await expect(apiRequest("/api/x", { method: "POST" })).resolves.toBeUndefined();
    fetchMock.mockResolvedValueOnce(answer(204));
    await expect(apiRequest("/api/x", { method: "DELETE" })).resolves.toBeUndefined();
  });

  test("a 2xx body that is not JSON rejects", async () => {
    fetchMock.mockResolvedValue(answer(200, "nope"));
    await expect(apiRequest("/api/x")).rejects.toBeInstanceOf(SyntaxError);
  });

  test("sends the session headers with credentials", async () => {
    await setSessionToken("tok-1");
    fetchMock.mockResolvedValue(answer(200, "{}"));
    await apiRequest("/api/x");
    const [url, init] = fetchMock.mock.calls[0] ?? [];
    expect(url).toBe("http://127.0.0.1:4010/api/x");
    expect(init?.credentials).toBe("include");
    expect(new Headers(init?.headers).get("authorization")).toBe("Bearer tok-1");
  });

  test("401 clears the token that was sent, and only that one", async () => {
    await setSessionToken("old");
    let release: (r: Response) => void = () => {};
    fetchMock.mockReturnValueOnce(new Promise((resolve) => (release = resolve)));
    const stale = apiRequest("/api/x");
    await setSessionToken("new"); // a sign-in while the request was out
    release(answer(401, "{}"));
    await expect(stale).rejects.toBeInstanceOf(UnauthorizedError);
    expect(getSessionToken()).toBe("new");

    fetchMock.mockResolvedValueOnce(answer(401, "{}"));
    await expect(apiRequest("/api/x")).rejects.toEqual(new UnauthorizedError());
    expect(getSessionToken()).toBeNull();
  });
});

describe("offline flag and probe", () => {
  test("one probe after any number of failures; an answer clears the flag", async () => {
    vi.useFakeTimers();
    fetchMock.mockRejectedValue(new TypeError("Failed to fetch"));
    await expect(apiFetch("/api/a")).rejects.toBeInstanceOf(OfflineError);
    await expect(apiFetch("/api/b")).rejects.toEqual(new OfflineError());
    expect(isOffline()).toBe(true);
    fetchMock.mockClear();

    await vi.advanceTimersByTimeAsync(9_999);
    expect(fetchMock).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(fetchMock.mock.calls[0]?.[0]).toBe("http://127.0.0.1:4010/api/health");
    expect(isOffline()).toBe(true); // the failed probe arms the next one

    fetchMock.mockResolvedValue(answer(503));
    await vi.advanceTimersByTimeAsync(10_000);
    expect(fetchMock).toHaveBeenCalledTimes(2);
    expect(isOffline()).toBe(false);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });

  test("a caller's abort passes through and leaves the flag alone", async () => {
    const controller = new AbortController();
    fetchMock.mockImplementation(async () => {
      controller.abort();
      throw new DOMException("aborted", "AbortError");
    });
    const error = await apiFetch("/api/a", { signal: controller.signal }).catch((e: unknown) => e);
    expect(error).toMatchObject({ name: "AbortError" });
    expect(isOffline()).toBe(false);
  });

  test("a time-out counts as unreachable", async () => {
    vi.useFakeTimers();
    fetchMock.mockImplementation(
      (_url, init) =>
        new Promise((_resolve, reject) =>
          init?.signal?.addEventListener("abort", () => reject(init.signal?.reason)),
        ),
    );
    const call = apiFetch("/api/a", undefined, 8_000).catch((e: unknown) => e);
    await vi.advanceTimersByTimeAsync(8_000);
    expect(await call).toBeInstanceOf(OfflineError);
    expect(isOffline()).toBe(true);
  });

  test("the online event probes but does not clear the flag by itself", async () => {
    fetchMock.mockRejectedValue(new TypeError("down"));
    await apiFetch("/api/a").catch(() => {});
    window.dispatchEvent(new Event("online"));
    expect(isOffline()).toBe(true);
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledTimes(2));
  });
});

describe("requests cancelled with their page", () => {
  /** A fetch that answers only when told, and rejects as the platform does when aborted. */
  function hangingFetch() {
    fetchMock.mockImplementation(
      (_url, init) =>
        new Promise((_resolve, reject) => {
          const signal = init?.signal;
          if (signal?.aborted) reject(new DOMException("aborted", "AbortError"));
          signal?.addEventListener("abort", () =>
            reject(new DOMException("aborted", "AbortError")),
          );
        }),
    );
  }

  test("a read sent inside the scope ends with the abort error, and the service stays reachable", async () => {
    hangingFetch();
    const controller = new AbortController();
    const read = abortableBy(controller.signal, () => apiRequest("/api/plaid/items"));
    const outcome = read.catch((error: unknown) => error);
    controller.abort();
    expect(await outcome).toMatchObject({ name: "AbortError" });
    expect(isOffline()).toBe(false);
  });

  test.each([
    ["a write sent inside the scope", () => apiRequest("/api/plaid/rules", { method: "POST" })],
    [
      "a read sent after the scope's first await",
      async () => {
        await Promise.resolve();
        return apiRequest("/api/plaid/items");
      },
    ],
  ])("%s is not cancelled with it", async (_name, send) => {
    fetchMock.mockResolvedValue(answer(200, "{}"));
    await abortableBy(new AbortController().signal, send);
    expect(fetchMock.mock.calls[0]?.[1]?.signal).toBeUndefined();
  });

  test("the caller's own signal wins over the scope's", async () => {
    fetchMock.mockResolvedValue(answer(200, "{}"));
    const own = new AbortController().signal;
    await abortableBy(new AbortController().signal, () =>
      apiRequest("/api/plaid/items", { signal: own }),
    );
    expect(fetchMock.mock.calls[0]?.[1]?.signal).toBe(own);
  });
});

describe("authPost", () => {
  test.each([
    [429, "", "Something went wrong (429)", null],
    [400, '{"message":null,"code":"X"}', "Something went wrong (400)", "X"],
    [401, '{"message":"  "}', "Something went wrong (401)", null],
    [
      403,
      '{"message":"Confirm it","code":"EMAIL_NOT_VERIFIED"}',
      "Confirm it",
      "EMAIL_NOT_VERIFIED",
    ],
  ])("a %i answer raises AuthError", async (status, body, message, code) => {
    fetchMock.mockResolvedValue(answer(status, body));
    const error = await authPost("sign-in/email", {}).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(AuthError);
    expect(error).toMatchObject({ message, code });
  });

  test("takes in a new token before resolving, and tolerates a body that is not JSON", async () => {
    fetchMock.mockResolvedValue(answer(200, "ok", { "set-auth-token": "fresh" }));
    await expect(authPost("two-factor/verify-totp", { code: "1" })).resolves.toEqual({});
    expect(getSessionToken()).toBe("fresh");
    const init = fetchMock.mock.calls[0]?.[1];
    expect(init?.method).toBe("POST");
    expect(new Headers(init?.headers).get("content-type")).toBe("application/json");
  });

  test("resolves only once the new token is in the credential store", async () => {
    let stored: () => void = () => {};
    vi.mocked(writeSecret).mockImplementationOnce(
      () => new Promise<void>((resolve) => (stored = resolve)),
    );
    fetchMock.mockResolvedValue(answer(200, "{}", { "set-auth-token": "staff-own" }));
    let settled = false;
    const call = authPost("admin/stop-impersonating", {}).then(() => {
      settled = true;
    });
    await vi.waitFor(() => expect(writeSecret).toHaveBeenCalledWith("staff-own"));
    // Everything but the store has had its turn.
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(settled).toBe(false);
    stored();
    await call;
    expect(settled).toBe(true);
  });
});

test.each([
  [{ search: "", status: "active" }, "/api/admin/users?status=active"],
  [{ a: 0, b: false, c: null, d: undefined }, "/api/admin/users"],
  [{ q: "a b&c", page: 2 }, "/api/admin/users?q=a+b%26c&page=2"],
])("withQuery %o", (params, expected) => {
  expect(withQuery("/api/admin/users", params)).toBe(expected);
});

test.each([
  ["/api/admin/users", "c/1", "/api/admin/users?after=c%2F1"],
  ["/api/admin/users?role=admin", "x y", "/api/admin/users?role=admin&after=x%20y"],
])("withCursor %s", (path, cursor, expected) => {
  expect(withCursor(path, cursor)).toBe(expected);
});
