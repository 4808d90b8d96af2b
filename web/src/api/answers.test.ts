import { describe, expect, test } from "vitest";
import { isRecord, listOf, numberOrNull, oneOf, text, textOrNull } from "./answers";

describe("answer readers", () => {
  test.each([
    [{}, true],
    [[], false],
    [null, false],
    ["x", false],
  ])("isRecord(%j) is %s", (value, expected) => {
    expect(isRecord(value)).toBe(expected);
  });

  test("scalars fall back on anything of another type", () => {
    expect([text("a"), text(1), textOrNull(null), textOrNull("b")]).toEqual(["a", "", null, "b"]);
    expect([numberOrNull(2), numberOrNull(Number.NaN), numberOrNull("3")]).toEqual([2, null, null]);
    expect([oneOf("b", ["a", "b"]), oneOf("c", ["a", "b"])]).toEqual(["b", null]);
  });

  test("listOf keeps what reads and drops the rest", () => {
    expect(listOf([1, "x", 2], (item) => (typeof item === "number" ? item * 10 : null))).toEqual([
      10, 20,
    ]);
    expect(listOf({ length: 1 }, () => 1)).toEqual([]);
  });
});
