import { describe, expect, it } from "vitest";
import { isPair, type Press, pairMs, pairSlopPx } from "./pressPair";

const first: Press = { x: 100, y: 200, at: 1_000 };

describe("isPair", () => {
  it.each([
    [
      "the same spot 390 ms later (a double-click in every engine)",
      { x: 100, y: 200, at: 1_390 },
      true,
    ],
    [
      "the same spot 490 ms later (a single click to WebKitGTK)",
      { x: 100, y: 200, at: 1_490 },
      true,
    ],
    ["at the time limit", { x: 100, y: 200, at: 1_000 + pairMs }, true],
    ["just after it", { x: 100, y: 200, at: 1_001 + pairMs }, false],
    ["a hand's tremble away", { x: 100 + pairSlopPx, y: 200 - pairSlopPx, at: 1_300 }, true],
    ["another control's distance away", { x: 100, y: 200 + pairSlopPx + 1, at: 1_300 }, false],
    ["before the first (clock of another page)", { x: 100, y: 200, at: 900 }, false],
  ])("%s: %s", (_what, second, paired) => {
    expect(isPair(first, second)).toBe(paired);
  });

  it("needs two presses", () => {
    expect(isPair(null, first)).toBe(false);
    expect(isPair(first, null)).toBe(false);
  });
});
