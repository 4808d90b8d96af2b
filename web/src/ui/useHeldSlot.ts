import { useEffect, useRef } from "react";
import { pressEnded } from "./pressEnd";
import { pairMs } from "./pressPair";

/**
 * Keeps the element as tall as it was when a press began, until a second press of the pair can
 * no longer come and the press has ended. What the element holds may come or go meanwhile (a
 * notice the press brought, or took away): grown, it stays clipped; shrunk, its room stays empty.
 * So the content below it does not move under the pointer, and the second press lands where the
 * first did. The height goes on at pointer down, before any change the press brings.
 */
export function useHeldSlot<T extends HTMLElement>() {
  const ref = useRef<T>(null);
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    let latest = 0;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const release = () => {
      element.style.height = "";
      element.style.overflow = "";
    };
    const hold = () => {
      latest += 1;
      const press = latest;
      // Held already by the first press of a pair: the height from before that press stays.
      if (element.style.height === "") {
        element.style.height = `${element.getBoundingClientRect().height}px`;
        element.style.overflow = "hidden";
      }
      clearTimeout(timer);
      timer = setTimeout(() => {
        void pressEnded().then(() => {
          if (press === latest) release();
        });
      }, pairMs);
    };
    const capture = { capture: true, passive: true };
    window.addEventListener("pointerdown", hold, capture);
    return () => {
      window.removeEventListener("pointerdown", hold, capture);
      clearTimeout(timer);
      release();
    };
  }, []);
  return ref;
}
