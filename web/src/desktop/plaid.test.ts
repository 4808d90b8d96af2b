import { afterEach, expect, test, vi } from "vitest";
import { isPlaidCompleteUrl, onPlaidComplete } from "./plaid";
import { installTestShell, removeTestShell } from "./testShell";

afterEach(removeTestShell);

test.each([
  ["talvik://plaid/complete", true],
  ["talvik://plaid/complete?session=abc", true],
  ["plaid/complete", true],
  ["talvik://plaid/completed", true],
  ["talvik://plaid/cancel", false],
  ["talvik://other/plaid/complete", false],
  ["https://talvik.app/plaid/complete", false],
  ["TALVIK://plaid/complete", false],
])("%s is a bank-link finish: %s", (url, expected) => {
  expect(isPlaidCompleteUrl(url)).toBe(expected);
});

test("an app opened by the finish link calls back at once", async () => {
  installTestShell({ "deep-link:get_current": () => ["talvik://plaid/complete?x=1"] });
  const done = vi.fn();
  const stop = await onPlaidComplete(done);
  expect(done).toHaveBeenCalledTimes(1);
  stop();
});

test("later finish links and the bank-link window's finish call back until stopped", async () => {
  const shell = installTestShell({ "deep-link:get_current": () => null });
  const done = vi.fn();
  const stop = await onPlaidComplete(done);
  expect(done).not.toHaveBeenCalled();

  shell.emit("deep-link://new-url", ["talvik://settings"]);
  expect(done).toHaveBeenCalledTimes(0);
  shell.emit("deep-link://new-url", ["talvik://settings", "talvik://plaid/complete"]);
  shell.emit("plaid-link-complete");
  expect(done).toHaveBeenCalledTimes(2);

  stop();
  shell.emit("deep-link://new-url", ["talvik://plaid/complete"]);
  shell.emit("plaid-link-complete");
  expect(done).toHaveBeenCalledTimes(2);
  expect(shell.calls.filter((call) => call.cmd === "event:unlisten")).toHaveLength(2);
});

test("a refused event registration rejects and leaves nothing listening", async () => {
  const shell = installTestShell({
    "event:listen": (args) => {
      if (args.event === "plaid-link-complete")
        throw new Error("Command event:listen not allowed by ACL");
      return 7;
    },
  });
  const done = vi.fn();
  await expect(onPlaidComplete(done)).rejects.toThrow("not allowed by ACL");
  shell.emit("deep-link://new-url", ["talvik://plaid/complete"]);
  expect(done).not.toHaveBeenCalled();
});
