import { beforeEach, expect, test, vi } from "vitest";
import {
  dismissFlag,
  removeForecastEntry,
  restoreFlag,
  saveForecastEntry,
  saveLifecycle,
} from "./api";

const calls: string[] = [];
vi.mock("../api/client", () => ({
  apiRequest: async (path: string) => {
    calls.push(path);
    return {};
  },
  jsonRequest: async (path: string) => {
    calls.push(path);
    return {};
  },
}));

beforeEach(() => {
  calls.length = 0;
});

// Ids hold blanks, slashes and hashes; each must reach the service as one path segment.
test.each([
  [() => dismissFlag("st/1 #a", "x"), "/api/plaid/recurring/st%2F1%20%23a/dismiss"],
  [
    () => restoreFlag("st/1", "plan change #2/3"),
    "/api/plaid/recurring/st%2F1/dismiss/plan%20change%20%232%2F3",
  ],
  [
    () => saveLifecycle("st/1", { lifecycle: "ACTIVE", cancelEffective: null, cancelNote: null }),
    "/api/plaid/recurring/st%2F1/lifecycle",
  ],
  [
    () =>
      saveForecastEntry("acc/1", "st/1:2026-03-20", {
        label: "x",
        date: "2026-03-20",
        amountCents: 1,
      }),
    "/api/plaid/forecast/acc%2F1/entries/st%2F1%3A2026-03-20",
  ],
  [() => removeForecastEntry("acc 1", "e#1"), "/api/plaid/forecast/acc%201/entries/e%231"],
])("%#: the path is encoded", async (call, path) => {
  await call();
  expect(calls).toEqual([path]);
});
