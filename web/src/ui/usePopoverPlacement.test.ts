import { describe, expect, test } from "vitest";
import { pinPopover, placePopover } from "./usePopoverPlacement";

describe("placePopover", () => {
  // Window 700 px high unless noted, seen whole unless a column top is given; anchors are 30 px tall.
  test.each([
    {
      name: "above when only above has room",
      h: 300,
      top: 470,
      bottom: 500,
      win: 700,
      above: true,
      max: undefined,
    },
    {
      name: "below when it fits",
      h: 300,
      top: 70,
      bottom: 100,
      win: 700,
      above: false,
      max: undefined,
    },
    {
      name: "below, limited to the room there",
      h: 700,
      top: 70,
      bottom: 100,
      win: 700,
      above: false,
      max: 592,
    },
    {
      name: "above, limited to the room there",
      h: 600,
      top: 470,
      bottom: 500,
      win: 700,
      above: true,
      max: 462,
    },
    {
      name: "never under the minimum height",
      h: 300,
      top: 100,
      bottom: 130,
      win: 200,
      above: true,
      max: 120,
    },
    {
      name: "below when both sides are equal",
      h: 400,
      top: 350,
      bottom: 350,
      win: 700,
      above: false,
      max: 342,
    },
    // A scrolling column from 52 (below a sticky header) to 700.
    {
      name: "above, shortened where it would reach under the header",
      h: 330,
      top: 370,
      bottom: 400,
      win: 700,
      columnTop: 52,
      above: true,
      max: 310,
    },
    {
      name: "below, when the header leaves less room above",
      h: 330,
      top: 350,
      bottom: 380,
      win: 700,
      columnTop: 52,
      above: false,
      max: 312,
    },
    {
      name: "above, whole, when it fits under the header",
      h: 300,
      top: 470,
      bottom: 500,
      win: 700,
      columnTop: 52,
      above: true,
      max: undefined,
    },
  ])("$name", ({ h, top, bottom, win, columnTop = 0, above, max }) => {
    expect(placePopover(h, top, bottom, { top: columnTop, bottom: win })).toEqual({
      above,
      maxHeight: max,
    });
  });
});

describe("pinPopover", () => {
  // A 434 × 290 popover; its containing block (a bar) spans 208..876 across and starts at 140.
  const size = { width: 434, height: 290 };
  const bar = { left: 208, top: 140, right: 876, bottom: 220 };
  const window700 = { top: 0, bottom: 700 };
  const anchorAt = (left: number, top = 150) => ({ left, top, right: left + 86, bottom: top + 26 });

  test.each([
    { name: "at the anchor's left edge when it fits", left: 300, x: 92 },
    { name: "moved left to end with the bar", left: 788, x: 876 - 434 - 208 },
    { name: "never past the bar's left edge", left: 100, x: 0 },
  ])("$name", ({ left, x }) => {
    expect(pinPopover(size, anchorAt(left), bar, window700)).toEqual({
      above: false,
      maxHeight: undefined,
      left: x,
      top: 176 + 4 - 140,
    });
  });

  test("at the bar's left edge when the bar is narrower than the popover", () => {
    expect(pinPopover(size, anchorAt(250), { ...bar, right: 500 }, window700).left).toBe(0);
  });

  test("above the anchor, its bottom 4 px over the anchor's top, as tall as it is shown", () => {
    const low = anchorAt(300, 500);
    expect(pinPopover(size, low, bar, window700)).toMatchObject({
      above: true,
      top: 500 - 4 - 290 - 140,
    });
    // Limited to the room above (272 px under a column from 220), its top stays in the column.
    expect(pinPopover(size, low, bar, { top: 220, bottom: 700 })).toMatchObject({
      above: true,
      maxHeight: 272,
      top: 500 - 4 - 272 - 140,
    });
  });
});
