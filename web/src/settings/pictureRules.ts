// What the picture editor accepts, and how it moves and zooms the crop. Pure.
import type { CSSProperties } from "react";
import { type Crop, cropSquare, defaultCrop, pictureTypes } from "../ui/cropSquare";

export const maxPictureBytes = 5_242_880;
/** Larger images would take the page's memory to decode and frame; the service scales anyway. */
export const maxPicturePixels = 50_000_000;
export const maxPictureSide = 16_384;

export const pictureTypeError = "Choose a JPG, PNG, or WebP picture.";
export const pictureSizeError = "Choose a picture smaller than 5 MB.";
export const picturePixelsError = "Choose a picture smaller than 50 megapixels.";
export const pictureUnreadableError =
  "This picture could not be read. Please choose another image.";

export type Dimensions = { width: number; height: number };

/** The refusal of a chosen file, or null when it may be edited. */
export function pictureFileError(file: { type: string; size: number }): string | null {
  if (!(pictureTypes as readonly string[]).includes(file.type)) return pictureTypeError;
  if (file.size > maxPictureBytes) return pictureSizeError;
  return null;
}

/** The refusal of a decoded image's size, or null. */
export function pictureDimensionsError({ width, height }: Dimensions): string | null {
  if (width <= 0 || height <= 0) return pictureUnreadableError;
  if (width > maxPictureSide || height > maxPictureSide || width * height > maxPicturePixels) {
    return picturePixelsError;
  }
  return null;
}

const clamp01 = (value: number) => Math.min(1, Math.max(0, value));
const clampZoom = (value: number) => Math.min(4, Math.max(1, value));

/** The crop after the zoom buttons: by `delta`, to two decimals, within 1..4; position kept. */
export function zoomedBy(crop: Crop, delta: number): Crop {
  return { ...crop, zoom: clampZoom(Math.round((crop.zoom + delta) * 100) / 100) };
}

export function zoomedTo(crop: Crop, zoom: number): Crop {
  return { ...crop, zoom: clampZoom(zoom) };
}

/** The crop after an arrow key (the picture moves the way it points) or Home; null for others. */
export function croppedByKey(crop: Crop, key: string, shift: boolean): Crop | null {
  const step = shift ? 0.1 : 0.05;
  switch (key) {
    case "ArrowLeft":
      return { ...crop, x: clamp01(crop.x + step) };
    case "ArrowRight":
      return { ...crop, x: clamp01(crop.x - step) };
    case "ArrowUp":
      return { ...crop, y: clamp01(crop.y + step) };
    case "ArrowDown":
      return { ...crop, y: clamp01(crop.y - step) };
    case "Home":
      return { ...defaultCrop };
    default:
      return null;
  }
}

export type Drag = {
  startX: number;
  startY: number;
  crop: Crop;
  /** Image pixels per screen pixel of the round window. */
  scale: number;
  travelX: number;
  travelY: number;
};

/** A drag's start, or null when the window has no width on screen. */
export function startDrag(
  crop: Crop,
  dimensions: Dimensions,
  windowWidth: number,
  startX: number,
  startY: number,
): Drag | null {
  if (windowWidth <= 0) return null;
  const side = cropSquare(dimensions.width, dimensions.height, crop).width;
  return {
    startX,
    startY,
    crop,
    scale: side / windowWidth,
    travelX: dimensions.width - side,
    travelY: dimensions.height - side,
  };
}

/** The crop while the pointer is at (x, y): the picture follows the pointer. */
export function draggedTo(drag: Drag, x: number, y: number): Crop {
  const along = (start: number, delta: number, travel: number) =>
    travel === 0 ? 0.5 : clamp01(start - (delta * drag.scale) / travel);
  return {
    x: along(drag.crop.x, x - drag.startX, drag.travelX),
    y: along(drag.crop.y, y - drag.startY, drag.travelY),
    zoom: drag.crop.zoom,
  };
}

const percent = (value: number) => `${value * 100}%`;

/** The inline style that shows an image through its crop square. */
export function cropPreviewStyle(dimensions: Dimensions | null, crop: Crop): CSSProperties {
  if (!dimensions) return { width: "100%", height: "100%", objectFit: "cover" };
  const { width: w, height: h } = dimensions;
  const square = cropSquare(w, h, crop);
  const side = square.width;
  return {
    position: "absolute",
    maxWidth: "none",
    width: percent(w / side),
    height: percent(h / side),
    left: percent(-square.left / side),
    top: percent(-square.top / side),
  };
}
