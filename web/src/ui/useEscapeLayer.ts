import { useEffect, useRef, useState } from "react";

// Every open layer (dialog, panel, drawer, wizard) registers here; one Escape closes
// only the newest. Layers are ordered by when they first rendered, so a dialog
// rendered inside a panel sits above it even though its effects run first. Popovers
// inside a layer stop the key before it reaches the document, so they close alone.
interface Layer {
  order: number;
  handler: { current: () => void };
}

const layers: Layer[] = [];
let sequence = 0;

function onKeyDown(event: KeyboardEvent): void {
  if (event.key !== "Escape" || event.defaultPrevented) return;
  let top: Layer | undefined;
  for (const layer of layers) if (!top || layer.order > top.order) top = layer;
  if (!top) return;
  event.preventDefault();
  top.handler.current();
}

/** While `active`, Escape calls `onEscape` when this is the topmost open layer. */
export function useEscapeLayer(onEscape: () => void, active = true): void {
  const handler = useRef(onEscape);
  handler.current = onEscape;
  const [order] = useState(() => ++sequence);
  useEffect(() => {
    if (!active) return;
    const layer = { order, handler };
    if (layers.length === 0) document.addEventListener("keydown", onKeyDown);
    layers.push(layer);
    return () => {
      layers.splice(layers.indexOf(layer), 1);
      if (layers.length === 0) document.removeEventListener("keydown", onKeyDown);
    };
  }, [active, order]);
}
