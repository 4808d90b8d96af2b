import { describe, expect, test } from "vitest";
import { placePopover } from "./usePopoverPlacement";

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
