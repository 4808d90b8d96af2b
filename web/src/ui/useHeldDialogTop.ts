import { useLayoutEffect, useRef } from "react";

/**
 * Holds the top edge of the kit's dialog around the returned element, from the first press in it,
 * where it stood then; a new `phase` (a wizard's step) lets it stand in the middle again. The
 * dialog stands in the middle of the window, so whatever a press makes appear in it would move
 * every control, the pressed one too, by half its height; held, it grows downwards and scrolls
 * once it reaches the bottom of the window.
 */
export function useHeldDialogTop<T extends HTMLElement>(phase?: unknown) {
  const ref = useRef<T>(null);
  // biome-ignore lint/correctness/useExhaustiveDependencies: a new phase lets go of the hold
  useLayoutEffect(() => {
    const card = ref.current?.closest<HTMLElement>("[role=dialog]");
    const backdrop = card?.parentElement;
    if (!card || !backdrop) return;
    let held = false;
    const hold = () => {
      if (held) return;
      held = true;
      const margin = Number.parseFloat(getComputedStyle(backdrop).paddingTop) || 0;
      // While it opens the card is scaled, so its box on screen is not yet where it stands.
      // (A document that runs no animations at all, such as the unit tests', lacks the call.)
      const top =
        (card.getAnimations?.().length ?? 0) > 0
          ? card.offsetTop
          : card.getBoundingClientRect().top - backdrop.getBoundingClientRect().top;
      card.style.alignSelf = "flex-start";
      card.style.marginTop = `${top - margin}px`;
      card.style.maxHeight = `${window.innerHeight - top - margin}px`;
    };
    const letGo = () => {
      held = false;
      card.style.alignSelf = "";
      card.style.marginTop = "";
      card.style.maxHeight = "";
    };
    card.addEventListener("pointerdown", hold, true);
    window.addEventListener("resize", letGo);
    return () => {
      card.removeEventListener("pointerdown", hold, true);
      window.removeEventListener("resize", letGo);
      letGo();
    };
  }, [phase]);
  return ref;
}
