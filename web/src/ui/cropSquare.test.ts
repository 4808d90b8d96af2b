import { expect, test } from "vitest";
import { cropSquare } from "./cropSquare";

test.each([
  [400, 300, { x: 0.5, y: 0.5, zoom: 2 }, { left: 125, top: 75, width: 150, height: 150 }],
  [400, 300, { x: 0.5, y: 0.5, zoom: 1 }, { left: 50, top: 0, width: 300, height: 300 }],
  [300, 400, { x: 0, y: 1, zoom: 1 }, { left: 0, top: 100, width: 300, height: 300 }],
  [1, 1, { x: 0.5, y: 0.5, zoom: 4 }, { left: 0, top: 0, width: 1, height: 1 }],
])("cropSquare(%d, %d, %o)", (width, height, crop, square) => {
  expect(cropSquare(width, height, crop)).toEqual(square);
});
