import { beforeEach, expect, test, vi } from "vitest";
import { jsonRequest } from "../api/client";
import { bulkCategorize, createCategory, saveSplit, updateTransaction } from "./api";

vi.mock("../api/client", () => ({ apiRequest: vi.fn(), apiUrl: vi.fn(), jsonRequest: vi.fn() }));

beforeEach(() => {
  // A write the service took without saying what it stored.
  vi.mocked(jsonRequest).mockResolvedValue({});
});

test.each([
  ["a change of one transaction", () => updateTransaction("a", { hidden: true }), null],
  ["a split saved", () => saveSplit("a", [{ amountCents: -100, category: null }]), null],
  ["a new category keeps the name typed", () => createCategory("Kids"), "Kids"],
  ["a bulk change skipped none", () => bulkCategorize(["a", "b"], "Kids"), { skipped: 0 }],
])("an empty answer to %s", async (_, write, expected) => {
  await expect(write()).resolves.toEqual(expected);
});
