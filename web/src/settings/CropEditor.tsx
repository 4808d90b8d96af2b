import { Camera, Minus, Plus } from "lucide-react";
import { type PointerEvent, useId, useRef } from "react";
import type { Crop } from "../ui/cropSquare";
import {
  cropPreviewStyle,
  croppedByKey,
  type Dimensions,
  type Drag,
  draggedTo,
  startDrag,
  zoomedBy,
  zoomedTo,
} from "./pictureRules";

const windowShare = 0.82;
const previewAlt = "Profile picture preview";
const zoomButtonClass =
  "flex size-11 shrink-0 items-center justify-center rounded-md border border-border-subtle text-ink-secondary transition-colors hover:text-ink-primary disabled:opacity-40";

/** Frames a picture: drag or keys to place it, buttons or slider to zoom, with avatar previews. */
export function CropEditor({
  src,
  crop,
  dimensions,
  disabled,
  name,
  onChoosePicture,
  onChange,
  onLoad,
  onError,
}: {
  src: string;
  crop: Crop;
  dimensions: Dimensions | null;
  disabled: boolean;
  name: string;
  onChoosePicture: () => void;
  onChange: (crop: Crop) => void;
  onLoad: (dimensions: Dimensions) => void;
  onError: () => void;
}) {
  const instructionId = useId();
  const drag = useRef<(Drag & { pointerId: number }) | null>(null);
  const active = !disabled && dimensions !== null;
  const preview = cropPreviewStyle(dimensions, crop);

  const onPointerDown = (event: PointerEvent<HTMLButtonElement>) => {
    if (!active || !dimensions || event.button !== 0 || !event.isPrimary) return;
    const width = event.currentTarget.getBoundingClientRect().width * windowShare;
    const started = startDrag(crop, dimensions, width, event.clientX, event.clientY);
    if (!started) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { ...started, pointerId: event.pointerId };
  };
  const onPointerMove = (event: PointerEvent<HTMLButtonElement>) => {
    const current = drag.current;
    if (!current || current.pointerId !== event.pointerId || !active) return;
    onChange(draggedTo(current, event.clientX, event.clientY));
  };
  const endDrag = (event: PointerEvent<HTMLButtonElement>) => {
    if (drag.current?.pointerId !== event.pointerId) return;
    drag.current = null;
    if (event.currentTarget.hasPointerCapture?.(event.pointerId)) {
      event.currentTarget.releasePointerCapture(event.pointerId);
    }
  };

  const image = (alt: string) => (
    <img
      src={src}
      alt={alt}
      draggable={false}
      style={preview}
      className="pointer-events-none select-none"
    />
  );

  return (
    <div className="@container">
      <div className="grid grid-cols-1 gap-5 @[520px]:grid-cols-[1.5fr_1fr] @[520px]:gap-0">
        <div className="flex flex-col items-center gap-2 @[520px]:pr-5">
          <button
            type="button"
            aria-label="Picture crop preview"
            aria-describedby={instructionId}
            disabled={!active}
            data-plain=""
            onPointerDown={onPointerDown}
            onPointerMove={onPointerMove}
            onPointerUp={endDrag}
            onPointerCancel={endDrag}
            onLostPointerCapture={() => {
              drag.current = null;
            }}
            onKeyDown={(event) => {
              if (!active) return;
              const next = croppedByKey(crop, event.key, event.shiftKey);
              if (!next) return;
              event.preventDefault();
              onChange(next);
            }}
            className="relative aspect-square w-full max-w-[292px] cursor-grab touch-none overflow-hidden rounded-xl bg-surface-sunken select-none focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent active:cursor-grabbing"
          >
            <span className="absolute inset-[9%]">
              <img
                src={src}
                alt={previewAlt}
                draggable={false}
                style={preview}
                onLoad={(event) => {
                  const { naturalWidth: width, naturalHeight: height } = event.currentTarget;
                  if (width > 0 && height > 0) onLoad({ width, height });
                  else onError();
                }}
                onError={onError}
                className="pointer-events-none select-none"
              />
            </span>
            <span
              aria-hidden="true"
              className="pointer-events-none absolute inset-[9%] rounded-full shadow-[0_0_0_1.5px_rgb(255_255_255/0.9),0_0_0_200px_var(--overlay)]"
            />
          </button>
          <p id={instructionId} className="text-ui text-ink-secondary">
            Drag photo to reposition
            <span className="sr-only">
              . Or use the arrow keys. Press Home to reset the framing.
            </span>
          </p>
        </div>

        <div className="flex flex-col items-center gap-3 @[520px]:border-l @[520px]:border-border-hairline @[520px]:pl-5">
          <span className="text-meta font-medium text-ink-secondary">Your avatar</span>
          <button
            type="button"
            aria-label="Choose another profile picture"
            title="Choose another profile picture"
            disabled={disabled}
            onClick={onChoosePicture}
            className="relative size-[84px] rounded-full disabled:cursor-wait"
          >
            <span className="absolute inset-0 overflow-hidden rounded-full bg-surface-sunken">
              {image("Large avatar preview")}
            </span>
            <span className="absolute right-0 bottom-0 flex size-6 items-center justify-center rounded-full border border-border-subtle bg-surface-card text-ink-secondary">
              <Camera aria-hidden="true" size={13} />
            </span>
          </button>
          <span className="relative size-8 overflow-hidden rounded-full bg-surface-sunken">
            {image("Small avatar preview")}
          </span>
          <span className="max-w-full text-heading-sm font-medium break-words text-ink-primary">
            {name}
          </span>
        </div>
      </div>

      <div className="mt-5 flex flex-col gap-2">
        <div className="flex items-center justify-between text-ui">
          <span className="font-medium text-ink-primary">Zoom</span>
          <span className="text-ink-secondary tabular-nums">{crop.zoom.toFixed(2)}×</span>
        </div>
        <div className="flex items-center gap-3">
          <button
            type="button"
            aria-label="Zoom out"
            disabled={!active || crop.zoom <= 1}
            onClick={() => onChange(zoomedBy(crop, -0.1))}
            className={zoomButtonClass}
          >
            <Minus aria-hidden="true" size={16} />
          </button>
          <input
            type="range"
            aria-label="Zoom"
            min={1}
            max={4}
            step={0.01}
            value={crop.zoom}
            disabled={!active}
            onChange={(event) => onChange(zoomedTo(crop, Number(event.target.value)))}
            className="min-w-0 flex-1 accent-[var(--accent)]"
          />
          <button
            type="button"
            aria-label="Zoom in"
            disabled={!active || crop.zoom >= 4}
            onClick={() => onChange(zoomedBy(crop, 0.1))}
            className={zoomButtonClass}
          >
            <Plus aria-hidden="true" size={16} />
          </button>
        </div>
      </div>
    </div>
  );
}
