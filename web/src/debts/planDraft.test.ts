import { describe, expect, test } from "vitest";
import type { PlanDraft } from "../planning/types";
import {
  applyDraft,
  draftFromOverview,
  reorderedDraft,
  sameDraft,
  toggledMinimumOnly,
} from "./planDraft";
import { debt } from "./testDebts";

const base: PlanDraft = {
  strategy: "CUSTOM",
  extraCents: 5_000,
  order: ["a", "b"],
  minimumOnly: ["c", "d"],
};

describe("the plan draft", () => {
  test("starts from the stored positions and minimum-only flags", () => {
    const debts = [
      debt({ accountId: "x", payoffPosition: 2 }),
      debt({ accountId: "y", minimumOnly: true }),
      debt({ accountId: "z", payoffPosition: 0 }),
    ];
    expect(draftFromOverview({ debts, plan: { strategy: "SNOWBALL", extraCents: 100 } })).toEqual({
      strategy: "SNOWBALL",
      extraCents: 100,
      order: ["z", "x"],
      minimumOnly: ["y"],
    });
    expect(applyDraft(debts, { ...base, order: ["x", "y"], minimumOnly: ["z"] })).toMatchObject([
      { accountId: "x", payoffPosition: 0, minimumOnly: false },
      { accountId: "y", payoffPosition: 1, minimumOnly: false },
      { accountId: "z", payoffPosition: null, minimumOnly: true },
    ]);
  });

  test.each([
    ["the minimum-only list in another order", { minimumOnly: ["d", "c"] }, true],
    ["a toggle and its undo", toggledMinimumOnly(toggledMinimumOnly(base, "e"), "e"), true],
    ["another order", { order: ["b", "a"] }, false],
    ["a shorter order", { order: ["a"] }, false],
    ["another minimum-only set", { minimumOnly: ["c", "e"] }, false],
    ["another extra", { extraCents: 5_001 }, false],
    ["another strategy", { strategy: "AVALANCHE" as const }, false],
  ])("sameDraft with %s is %s", (_case, change, same) => {
    expect(sameDraft(base, { ...base, ...change })).toBe(same);
  });

  test("a reorder puts the lanes' ids first and keeps the rest of the old order after them", () => {
    const draft = { ...base, order: ["a", "b", "kept", "c"] };
    expect(reorderedDraft(draft, ["c", "a", "b", "new"]).order).toEqual([
      "c",
      "a",
      "b",
      "new",
      "kept",
    ]);
  });
});
