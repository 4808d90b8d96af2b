import { useEffect, useRef } from "react";

// Every open layer (dialog, panel, drawer, wizard, menu, calendar, popover) registers here; one
// Escape closes only the newest. Layers are ordered by the render in which they became open, so
// a dialog rendered inside a panel sits above it even though its effects run first, and a menu
// that has been on the page all along sits above the dialog it was opened in. A control that
// takes Escape for itself (a select's list, an inline edit) stops or prevents it, so no layer
// closes with it.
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
  // Taken in the render that opens the layer, before any effect of what it holds runs.
  const order = useRef(0);
  if (!active) order.current = 0;
  else if (order.current === 0) order.current = ++sequence;
  const at = order.current;
  useEffect(() => {
    if (!active) return;
    const layer = { order: at, handler };
    if (layers.length === 0) document.addEventListener("keydown", onKeyDown);
    layers.push(layer);
    return () => {
      layers.splice(layers.indexOf(layer), 1);
      if (layers.length === 0) document.removeEventListener("keydown", onKeyDown);
    };
  }, [active, at]);
}
