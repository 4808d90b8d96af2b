import { expect, test, vi } from "vitest";
import { jsonRequest } from "../api/client";
import { saveBudget } from "./api";

vi.mock("../api/client", () => ({ apiRequest: vi.fn(), jsonRequest: vi.fn() }));

test("a limit saved gives the month answered, or nothing when the answer names no month", async () => {
  for (const answer of [{}, { month: "" }, { month: "2026-12" }]) {
    vi.mocked(jsonRequest).mockResolvedValueOnce(answer);
  }
  const months: (string | null)[] = [];
  for (let n = 0; n < 3; n++) {
    months.push((await saveBudget("Dining", "2026-12", 25_000))?.month ?? null);
  }
  expect(months).toEqual([null, null, "2026-12"]);
});
