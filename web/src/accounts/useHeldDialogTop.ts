import { useLayoutEffect, useRef } from "react";

/**
 * Holds the top edge of the kit's dialog around the returned element, from the first press in it,
 * where it stood then. The dialog stands in the middle of the window, so whatever a press makes
 * appear in it would move every control, the pressed one too, by half its height; held, it grows
 * downwards and rises only as far as it must to stay inside the window.
 */
export function useHeldDialogTop<T extends HTMLElement>() {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const card = ref.current?.closest<HTMLElement>("[role=dialog]");
    const backdrop = card?.parentElement;
    if (!card || !backdrop) return;
    let held: number | null = null;
    const place = () => {
      if (held === null) return;
      const margin = Number.parseFloat(getComputedStyle(backdrop).paddingTop) || 0;
      const height = card.scrollHeight + card.offsetHeight - card.clientHeight;
      const top = Math.max(margin, Math.min(held, window.innerHeight - margin - height));
      card.style.alignSelf = "flex-start";
      card.style.marginTop = `${top - margin}px`;
    };
    const hold = () => {
      if (held !== null) return;
      // Its place in the layout, not the box on screen: the opening animation scales the card.
      held = card.offsetTop;
      place();
    };
    const changes = new MutationObserver(place);
    changes.observe(card, {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
    });
    card.addEventListener("pointerdown", hold, true);
    window.addEventListener("resize", place);
    return () => {
      changes.disconnect();
      card.removeEventListener("pointerdown", hold, true);
      window.removeEventListener("resize", place);
    };
  }, []);
  return ref;
}
