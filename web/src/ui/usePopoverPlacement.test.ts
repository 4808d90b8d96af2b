import { describe, expect, test } from "vitest";
import { placePopover } from "./usePopoverPlacement";

describe("placePopover", () => {
  // Window 700 px high unless noted; anchors are 30 px tall buttons.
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
  ])("$name", ({ h, top, bottom, win, above, max }) => {
    expect(placePopover(h, top, bottom, win)).toEqual({ above, maxHeight: max });
  });
});
