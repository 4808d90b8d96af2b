import { expect, test, vi } from "vitest";
import { deleteGoal, saveGoal, saveGoalOrder, savePool } from "./api";

const request = vi.hoisted(() => vi.fn(async (_path: string) => ({})));
vi.mock("../api/client", () => ({ apiRequest: request, jsonRequest: request }));

test("a goal id with a slash, a blank and a hash stays one path segment", async () => {
  await saveGoal("goal/roof #2", { name: "Roof", targetCents: 1, targetDate: null });
  await deleteGoal("goal/roof #2");
  expect(request.mock.calls.map(([path]) => path)).toEqual([
    "/api/plaid/savings/goals/goal%2Froof%20%232",
    "/api/plaid/savings/goals/goal%2Froof%20%232",
  ]);
});

test.each([
  ["a goal saved", () => saveGoal(null, { name: "Roof", targetCents: 1, targetDate: null })],
  ["a goal deleted", () => deleteGoal("g")],
  ["the order saved", () => saveGoalOrder(["a", "b"])],
  ["the pool saved", () => savePool(["s"])],
])("an empty answer to %s is no state", async (_, write) => {
  await expect(write()).resolves.toBeNull();
});
