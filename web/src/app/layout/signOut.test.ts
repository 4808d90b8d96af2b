import { afterEach, expect, test, vi } from "vitest";
import { isOffline } from "../../api/client";
import { getSessionToken, setSessionToken } from "../../api/tokens";
import { installTestShell, removeTestShell } from "../../desktop/testShell";
import { signOut } from "./signOut";

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  removeTestShell();
});

test.each([
  ["the service answers", () => Promise.resolve(Response.json({ success: true }))],
  ["the service fails", () => Promise.resolve(Response.json({ message: "x" }, { status: 500 }))],
  ["the service is unreachable", () => Promise.reject(new TypeError("Failed to fetch"))],
])("when %s, the session here is forgotten and the check runs", async (_label, answer) => {
  const shell = installTestShell();
  await setSessionToken("tok");
  vi.spyOn(window, "fetch").mockImplementation(answer);
  const check = vi.fn(async () => {});
  await signOut(check);
  expect(getSessionToken()).toBeNull();
  expect(shell.commands().map((call) => call.cmd)).toContain("clear_session_token");
  expect(check).toHaveBeenCalledOnce();
});

test("a sign-out through an outage leaves the app online, with no health probe behind it", async () => {
  vi.useFakeTimers();
  installTestShell();
  await setSessionToken("tok");
  const fetchSpy = vi.spyOn(window, "fetch").mockRejectedValue(new TypeError("Failed to fetch"));
  await signOut(async () => {});
  expect(isOffline()).toBe(false);
  await vi.advanceTimersByTimeAsync(30_000);
  expect(fetchSpy.mock.calls.map(([url]) => String(url))).toEqual([
    expect.stringMatching(/\/api\/auth\/sign-out$/),
  ]);
});

test("a service that never answers lets the sign-out go on after its time-out", async () => {
  vi.useFakeTimers();
  installTestShell();
  await setSessionToken("tok");
  vi.spyOn(window, "fetch").mockImplementation(
    (_url, init) =>
      new Promise((_resolve, reject) => {
        init?.signal?.addEventListener("abort", () => reject(init.signal?.reason));
      }),
  );
  const check = vi.fn(async () => {});
  const done = signOut(check);
  await vi.advanceTimersByTimeAsync(8_000);
  await done;
  expect(getSessionToken()).toBeNull();
  expect(check).toHaveBeenCalledOnce();
});
