import { beforeEach, describe, expect, test, vi } from "vitest";
import { deleteSecret, writeSecret } from "../desktop/secrets";
import { apiRequest } from "./client";
import { OfflineError, UnauthorizedError } from "./errors";
import { fetchSession } from "./session";
import {
  authInit,
  captureAuthHeaders,
  clearSessionToken,
  getSessionToken,
  getTwoStepToken,
  setSessionToken,
} from "./tokens";

vi.mock("../desktop/secrets", () => ({
  readSecret: vi.fn(async () => null),
  writeSecret: vi.fn(async () => {}),
  deleteSecret: vi.fn(async () => {}),
}));

const fetchMock = vi.fn<typeof fetch>();

beforeEach(async () => {
  fetchMock.mockReset();
  vi.stubGlobal("fetch", fetchMock);
  await clearSessionToken();
  await captureAuthHeaders(new Response(null, { headers: { "set-two-factor-token": "" } }));
});

const headers = (init: RequestInit) => Object.fromEntries(new Headers(init.headers));

describe("captureAuthHeaders", () => {
  test("a two-step token is sent until a bearer token arrives, which drops it", async () => {
    await captureAuthHeaders(new Response(null, { headers: { "set-two-factor-token": "2fa" } }));
    expect(headers(authInit())).toEqual({ "x-two-factor-token": "2fa" });
    await captureAuthHeaders(new Response(null, { headers: { "set-auth-token": "bearer" } }));
    expect(getTwoStepToken()).toBeNull();
    expect(headers(authInit())).toEqual({ authorization: "Bearer bearer" });
    expect(writeSecret).toHaveBeenCalledWith("bearer");
  });

  test("both headers in one answer leave only the bearer token", async () => {
    await captureAuthHeaders(
      new Response(null, { headers: { "set-two-factor-token": "2fa", "set-auth-token": "b" } }),
    );
    expect([getSessionToken(), getTwoStepToken()]).toEqual(["b", null]);
  });

  test("an answer without headers keeps the tokens, and a failing store is ignored", async () => {
    vi.mocked(writeSecret).mockRejectedValueOnce("keychain locked");
    await captureAuthHeaders(new Response(null, { headers: { "set-auth-token": "kept" } }));
    await captureAuthHeaders(new Response(null, { headers: { "set-auth-token": "" } }));
    expect(getSessionToken()).toBe("kept");
  });
});

test("authInit keeps the caller's headers and credentials choice", () => {
  const init = authInit({ method: "POST", credentials: "omit", headers: { "x-a": "1" } });
  expect(init.method).toBe("POST");
  expect(init.credentials).toBe("omit");
  expect(headers(init)).toEqual({ "x-a": "1" });
  expect(authInit().credentials).toBe("include");
});

describe("fetchSession", () => {
  const user = { id: "u1", name: "Ann", email: "a@x.io", role: "user" };

  test("a user answer carries who impersonates", async () => {
    fetchMock.mockResolvedValue(Response.json({ user, session: { impersonatedBy: "staff-1" } }));
    expect((await fetchSession()).user).toMatchObject({ id: "u1", impersonatedBy: "staff-1" });
  });

  // Every refusal names no user, except a time-out or a rate limit, which say nothing about it.
  const refusals = Array.from({ length: 100 }, (_, i): [number, string, string] => {
    const status = 400 + i;
    return [status, "{}", status === 408 || status === 429 ? "offline" : "none"];
  });

  test.each([
    [200, "null", "none"],
    ...refusals,
    [404, "", "none"],
    [500, "{}", "offline"],
    [503, "", "offline"],
  ])("status %i with body %s counts as %s", async (status, body, expected) => {
    await setSessionToken("held");
    fetchMock.mockResolvedValue(new Response(body || null, { status }));
    const result = await fetchSession().catch((e: unknown) => e);
    if (expected === "offline") {
      expect(result).toBeInstanceOf(OfflineError);
      expect(getSessionToken()).toBe("held");
    } else {
      expect(result).toEqual({ user: null, stale: false });
      expect(getSessionToken()).toBeNull();
      expect(deleteSecret).toHaveBeenCalled();
    }
  });

  test.each([
    ["no user", () => Response.json(null)],
    [
      "the old session's token",
      () => Response.json(null, { headers: { "set-auth-token": "old" } }),
    ],
    ["a server error", () => new Response(null, { status: 503 })],
    ["a body that is not JSON", () => new Response("<html>")],
  ])("a check overtaken by a sign-in ignores an answer of %s", async (_, answer) => {
    let release: (r: Response) => void = () => {};
    fetchMock.mockReturnValueOnce(new Promise((resolve) => (release = resolve)));
    const check = fetchSession();
    await setSessionToken("signed-in");
    release(answer());
    expect(await check).toEqual({ user: null, stale: true });
    expect(getSessionToken()).toBe("signed-in");
  });

  test("a 401 to a request that carried no token does not overtake a check running beside it", async () => {
    let release: (r: Response) => void = () => {};
    fetchMock.mockReturnValueOnce(new Promise((resolve) => (release = resolve)));
    const check = fetchSession();
    fetchMock.mockResolvedValueOnce(new Response("{}", { status: 401 }));
    await expect(apiRequest("/api/notifications")).rejects.toBeInstanceOf(UnauthorizedError);
    release(Response.json(null));
    expect(await check).toEqual({ user: null, stale: false });
    expect(getSessionToken()).toBeNull();
  });

  test("a token the check itself brings does not make it stale", async () => {
    fetchMock.mockResolvedValue(
      Response.json({ user, session: {} }, { headers: { "set-auth-token": "renewed" } }),
    );
    expect(await fetchSession()).toMatchObject({ stale: false, user: { id: "u1" } });
    expect(getSessionToken()).toBe("renewed");
  });
});
