import { describe, expect, test } from "vitest";
import type { PayoffStrategy, StrategyOutcome } from "../planning/types";
import { strategyBadge, strategyCost } from "./strategyTexts";

const outcome = (
  interestCents: number,
  debtFreeMonth: string | null = "2028-01",
): StrategyOutcome => ({
  debtFreeMonth,
  interestCents,
  totalPaidCents: 0,
});
const badges = (comparison: Record<PayoffStrategy, StrategyOutcome>) =>
  (["AVALANCHE", "SNOWBALL", "CUSTOM"] as const).map(
    (s) => strategyBadge(s, comparison)?.text ?? null,
  );

describe("strategy comparison", () => {
  test.each([
    [
      "the cheapest wins, the others say how far off",
      { AVALANCHE: outcome(1_000), SNOWBALL: outcome(3_500), CUSTOM: outcome(1_000) },
      ["Least interest", "+ $25.00 vs Avalanche", "Same as Avalanche"],
    ],
    [
      "equal interest gives no badge",
      { AVALANCHE: outcome(900), SNOWBALL: outcome(900), CUSTOM: outcome(900) },
      [null, null, null],
    ],
    [
      "a strategy that never clears is left out",
      { AVALANCHE: outcome(100, null), SNOWBALL: outcome(900), CUSTOM: outcome(700) },
      [null, "+ $2.00 vs Custom", "Least interest"],
    ],
  ])("%s", (_case, comparison, expected) => {
    expect(badges(comparison)).toEqual(expected);
  });

  test("the cost line saves against minimums only, or states the interest without a baseline", () => {
    const comparison = {
      AVALANCHE: outcome(1_000),
      SNOWBALL: outcome(0, null),
      CUSTOM: outcome(1_500),
    };
    expect(strategyCost("AVALANCHE", { comparison, minimumsOnlyInterestCents: 4_000 })).toEqual({
      text: "$30.00 less",
      tone: "positive",
    });
    expect(strategyCost("CUSTOM", { comparison, minimumsOnlyInterestCents: null })?.text).toBe(
      "$15.00 interest",
    );
    expect(strategyCost("SNOWBALL", { comparison, minimumsOnlyInterestCents: 4_000 })).toBeNull();
  });
});
