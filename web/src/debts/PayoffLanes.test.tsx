import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import type { PayoffStrategy } from "../planning/types";
import { stubDefaultLocale } from "../test/locales";
import { PayoffLanes } from "./PayoffLanes";
import { workedPlan, workedToday } from "./testDebts";
import { timelineViewKey } from "./timelineView";

// Names tie-break in text order, which follows the default locale.
beforeEach(() => stubDefaultLocale("en-US"));

function setup(strategy: PayoffStrategy, extraCents = 5_000) {
  const { debts, plan, schedule } = workedPlan({ strategy, extraCents });
  const onToggleMinimumOnly = vi.fn();
  render(
    <PayoffLanes
      plan={plan}
      debts={debts}
      schedule={schedule}
      today={workedToday}
      strategy={strategy}
      disabled={false}
      onReorder={vi.fn()}
      onToggleMinimumOnly={onToggleMinimumOnly}
    />,
  );
  return { onToggleMinimumOnly };
}

describe("payoff lanes", () => {
  test("drag handles appear only in the custom order", () => {
    setup("AVALANCHE");
    expect(screen.queryByRole("button", { name: /^Drag / })).toBeNull();
    expect(
      screen.getByTestId("payoff-lane-B").querySelector("[data-segment=boost]"),
    ).not.toBeNull();
    expect(screen.getByText("+ $20.00 a month freed by Card A")).toBeInTheDocument();
  });

  test("in the custom order each positioned lane has a handle, and Min only names its debt", () => {
    const { onToggleMinimumOnly } = setup("CUSTOM");
    expect(
      screen.getAllByRole("button", { name: /^Drag / }).map((b) => b.getAttribute("aria-label")),
    ).toEqual(["Drag Card A", "Drag Loan B"]);
    fireEvent.click(screen.getByRole("button", { name: "Min only for Loan B" }));
    expect(onToggleMinimumOnly).toHaveBeenCalledWith("B");
  });

  test("the stored view opens the balance chart; choosing lanes stores it", () => {
    localStorage.setItem(timelineViewKey, "balance");
    setup("AVALANCHE");
    expect(screen.getByRole("img", { name: "Total owed over time" })).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Lanes" }));
    expect(localStorage.getItem(timelineViewKey)).toBe("lanes");
    expect(screen.queryByRole("img", { name: "Total owed over time" })).toBeNull();
    expect(screen.getByRole("button", { name: "Lanes" })).toHaveAttribute("aria-pressed", "true");
  });

  describe("the axis labels follow the row's width", () => {
    afterEach(() => {
      Reflect.deleteProperty(HTMLElement.prototype, "clientWidth");
    });

    // Without extra the plan runs to Jul 2028: a Dec 2027 tick fits a wide row, not a narrow one.
    test.each([
      ["lanes", 480, true],
      ["lanes", 150, false],
      ["balance", 150, false],
    ])("opened on %s, %ipx wide: year tick shown %s", (stored, width, shown) => {
      Object.defineProperty(HTMLElement.prototype, "clientWidth", {
        configurable: true,
        get: () => width,
      });
      localStorage.setItem(timelineViewKey, stored);
      setup("AVALANCHE", 0);
      fireEvent.click(screen.getByRole("button", { name: "Lanes" }));
      expect(screen.queryByText("Dec 2027") !== null).toBe(shown);
    });
  });
});
