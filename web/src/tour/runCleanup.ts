// Puts a page back after a demonstration: clears what it typed, clicks back what it changed and
// sends Escape to what it opened. Targets that are gone are skipped.
import { markDemoEvent } from "./markDemoEvent";
import { setNativeInputValue } from "./setNativeInputValue";
import type { CleanupAction } from "./types";

function carryOut(action: CleanupAction, target: Element): void {
  switch (action.kind) {
    case "clear":
      if (target instanceof HTMLInputElement) setNativeInputValue(target, "");
      break;
    case "click":
      if (target instanceof HTMLElement) target.click();
      break;
    case "escape": {
      // The page's own Escape handlers close the menu or dialog; the tour ignores the mark.
      const event = new KeyboardEvent("keydown", {
        key: "Escape",
        bubbles: true,
        cancelable: true,
      });
      markDemoEvent(event);
      target.dispatchEvent(event);
      break;
    }
  }
}

export function runCleanup(actions: readonly CleanupAction[]): void {
  for (const action of actions) {
    const target = document.querySelector(action.target);
    if (target) carryOut(action, target);
  }
}
