import { expect, test } from "vitest";

test("the unit suite runs", () => {
  expect(1 + 1).toBe(2);
});
