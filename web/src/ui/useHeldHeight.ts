import { useEffect, useRef } from "react";

/**
 * Keeps the element at least as tall as it was when a press on a control inside it began, until
 * the pointer has left that control. A card collapsed on a page scrolled to its end would
 * otherwise shorten the page, the window would pull everything down, and a second press at the
 * same spot would land on whatever slid under the pointer.
 */
export function useHeldHeight<T extends HTMLElement>() {
  const ref = useRef<T>(null);
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    let pressed: DOMRect | null = null;
    const release = () => {
      pressed = null;
      element.style.minHeight = "";
      document.removeEventListener("pointermove", leave);
    };
    function leave(event: PointerEvent) {
      if (pressed === null) return;
      const { clientX: x, clientY: y } = event;
      const inside =
        x >= pressed.left && x <= pressed.right && y >= pressed.top && y <= pressed.bottom;
      if (!inside) release();
    }
    const hold = (event: PointerEvent) => {
      const control =
        event.target instanceof Element ? event.target.closest("button, a[href]") : null;
      if (control === null || !element.contains(control)) return;
      element.style.minHeight = `${element.getBoundingClientRect().height}px`;
      pressed = control.getBoundingClientRect();
      document.addEventListener("pointermove", leave);
    };
    element.addEventListener("pointerdown", hold);
    return () => {
      element.removeEventListener("pointerdown", hold);
      release();
    };
  }, []);
  return ref;
}
