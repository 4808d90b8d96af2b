import { expect, test } from "vitest";
import { cropSquare, defaultCrop } from "../ui/cropSquare";
import {
  cropPreviewStyle,
  croppedByKey,
  draggedTo,
  pictureDimensionsError,
  pictureFileError,
  startDrag,
  zoomedBy,
} from "./pictureRules";

test.each([
  ["image/jpeg", 5_242_880, null],
  ["image/png", 1, null],
  ["image/webp", 10, null],
  ["image/jpeg", 5_242_881, "Choose a picture smaller than 5 MB."],
  ["image/gif", 10, "Choose a JPG, PNG, or WebP picture."],
  ["image/svg+xml", 10, "Choose a JPG, PNG, or WebP picture."],
  ["", 10, "Choose a JPG, PNG, or WebP picture."],
])("a %s file of %i bytes: %s", (type, size, error) => {
  expect(pictureFileError({ type, size })).toBe(error);
});

test.each([
  [8_000, 6_000, null],
  [16_384, 3_000, null],
  [16_385, 100, "Choose a picture smaller than 50 megapixels."],
  [8_000, 6_251, "Choose a picture smaller than 50 megapixels."],
  [0, 10, "This picture could not be read. Please choose another image."],
])("an image of %i x %i: %s", (width, height, error) => {
  expect(pictureDimensionsError({ width, height })).toBe(error);
});

test("a square image has no travel: dragging keeps it centred", () => {
  const drag = startDrag({ x: 0.2, y: 0.9, zoom: 1 }, { width: 500, height: 500 }, 240, 10, 10);
  expect(drag && draggedTo(drag, 90, -40)).toEqual({ x: 0.5, y: 0.5, zoom: 1 });
});

test.each([
  // At zoom 1 the 800 px square moves over 400 px; a window 200 px wide shows 4 image px per px.
  [1, 800, 50, { x: 0, y: 0.5 }],
  [1, 800, -50, { x: 1, y: 0.5 }],
  [1, 800, 25, { x: 0.25, y: 0.5 }],
  // At zoom 4 the square is 200 px, 1 image px per px, over 1000 px across and 600 down.
  [4, 200, 100, { x: 0.4, y: 0.5 }],
])("1200 x 800 at zoom %i: side %i, moving %i px right", (zoom, side, dx, place) => {
  const crop = { x: 0.5, y: 0.5, zoom };
  expect(cropSquare(1200, 800, crop).width).toBe(side);
  const drag = startDrag(crop, { width: 1200, height: 800 }, 200, 0, 0);
  expect(drag && draggedTo(drag, dx, 0)).toEqual({ ...place, zoom });
});

test("a window with no width starts no drag", () => {
  expect(startDrag(defaultCrop, { width: 10, height: 20 }, 0, 0, 0)).toBeNull();
});

test.each([
  [3.95, 0.1, 4],
  [4, 0.1, 4],
  [1.05, -0.1, 1],
  [1.23, 0.1, 1.33],
])("zoom %d by %d gives %d", (zoom, delta, expected) => {
  expect(zoomedBy({ x: 0.3, y: 0.7, zoom }, delta)).toEqual({ x: 0.3, y: 0.7, zoom: expected });
});

test.each([
  ["ArrowLeft", false, { x: 0.55, y: 0.5 }],
  ["ArrowRight", true, { x: 0.4, y: 0.5 }],
  ["ArrowUp", false, { x: 0.5, y: 0.55 }],
  ["ArrowDown", false, { x: 0.5, y: 0.45 }],
])("%s (shift %s) moves the crop", (key, shift, place) => {
  const moved = croppedByKey({ x: 0.5, y: 0.5, zoom: 2 }, key, shift);
  expect(moved?.x).toBeCloseTo(place.x);
  expect(moved?.y).toBeCloseTo(place.y);
  expect(moved?.zoom).toBe(2);
});

test("keys clamp at the edges, Home resets position and zoom, others pass", () => {
  expect(croppedByKey({ x: 1, y: 0, zoom: 2 }, "ArrowLeft", true)).toEqual({ x: 1, y: 0, zoom: 2 });
  expect(croppedByKey({ x: 0.1, y: 0.9, zoom: 3.2 }, "Home", false)).toEqual(defaultCrop);
  expect(croppedByKey(defaultCrop, "a", false)).toBeNull();
});

test("the preview style makes the crop square fill its box", () => {
  expect(cropPreviewStyle(null, defaultCrop)).toEqual({
    width: "100%",
    height: "100%",
    objectFit: "cover",
  });
  expect(cropPreviewStyle({ width: 1200, height: 800 }, { x: 1, y: 0, zoom: 2 })).toEqual({
    position: "absolute",
    maxWidth: "none",
    width: "300%",
    height: "200%",
    left: "-200%",
    top: "0%",
  });
});
