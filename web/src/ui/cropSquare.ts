// The square a picture is cut to, from the crop the picture editor sets.

export const pictureTypes = ["image/jpeg", "image/png", "image/webp"] as const;

/** A square crop: `x`, `y` (0..1) place it in the free space, `zoom` (>= 1) divides the shorter side. */
export type Crop = { x: number; y: number; zoom: number };

export const defaultCrop: Readonly<Crop> = Object.freeze({ x: 0.5, y: 0.5, zoom: 1 });

export function cropSquare(
  width: number,
  height: number,
  crop: Crop,
): { left: number; top: number; width: number; height: number } {
  const side = Math.max(1, Math.round(Math.min(width, height) / crop.zoom));
  return {
    left: Math.round((width - side) * crop.x),
    top: Math.round((height - side) * crop.y),
    width: side,
    height: side,
  };
}
