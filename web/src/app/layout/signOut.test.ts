import { afterEach, expect, test, vi } from "vitest";
import { getSessionToken, setSessionToken } from "../../api/tokens";
import { installTestShell, removeTestShell } from "../../desktop/testShell";
import { signOut } from "./signOut";

afterEach(() => {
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
