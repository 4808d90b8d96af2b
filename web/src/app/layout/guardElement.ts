// Disables the writing controls inside an element for a member who may only view, and puts
// back exactly what it changed.
import { writableMarker, writesMarker } from "../../household/markers";

// The kit's primary and danger buttons are found by their background class, as whole names.
const writeColourClasses = ["bg-accent", "bg-negative"];

function insideWritable(element: Element): boolean {
  return element.closest(`[${writableMarker}]`) !== null;
}

export type Guard = { stop: () => void };

export function guardElement(root: HTMLElement): Guard {
  const disabled = new Set<HTMLButtonElement>();
  const madeInert = new Set<Element>();

  const sweep = () => {
    for (const button of root.querySelectorAll("button")) {
      if (button.disabled || insideWritable(button)) continue;
      if (!writeColourClasses.some((name) => button.classList.contains(name))) continue;
      button.disabled = true;
      disabled.add(button);
    }
    for (const element of root.querySelectorAll(`[${writesMarker}]`)) {
      if (element.hasAttribute("inert") || insideWritable(element)) continue;
      element.setAttribute("inert", "");
      madeInert.add(element);
    }
  };

  const observer = new MutationObserver(() => {
    sweep();
    // Our own writes queue records too; dropping them keeps the guard from waking itself.
    observer.takeRecords();
  });
  sweep();
  // Pages add controls late and also switch existing ones on (a Save that enables once the
  // form is filled in), mark them, or give them the write colours: each needs a new look.
  observer.observe(root, {
    childList: true,
    subtree: true,
    attributes: true,
    attributeFilter: ["disabled", "class", "inert", writesMarker, writableMarker],
  });
  return {
    stop: () => {
      observer.disconnect();
      for (const button of disabled) button.disabled = false;
      for (const element of madeInert) element.removeAttribute("inert");
    },
  };
}
