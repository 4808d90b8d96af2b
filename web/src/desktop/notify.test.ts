import { afterEach, expect, test, vi } from "vitest";
import { notify } from "./notify";
import { installTestShell, removeTestShell } from "./testShell";

afterEach(() => {
  removeTestShell();
  vi.unstubAllGlobals();
});

test.each([
  ["default", true, "granted", ["notification:is_permission_granted", "notification:notify"]],
  [
    "default",
    false,
    "granted",
    [
      "notification:is_permission_granted",
      "notification:request_permission",
      "notification:notify",
    ],
  ],
  [
    "default",
    false,
    "denied",
    ["notification:is_permission_granted", "notification:request_permission"],
  ],
  ["granted", false, "denied", ["notification:notify"]],
  ["denied", true, "granted", ["notification:request_permission", "notification:notify"]],
])(
  "page permission %s, shell grants %s, request answers %s",
  async (page, granted, answer, sent) => {
    vi.stubGlobal("Notification", { permission: page });
    const shell = installTestShell({
      "notification:is_permission_granted": () => granted,
      "notification:request_permission": () => answer,
    });
    await notify("Budget", "Groceries are at 90%");
    expect(shell.calls.map((call) => call.cmd)).toEqual(sent);
    if (sent.includes("notification:notify")) {
      expect(shell.calls.at(-1)?.args).toEqual({ title: "Budget", body: "Groceries are at 90%" });
    }
  },
);
