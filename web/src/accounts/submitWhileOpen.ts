import type { FormEvent } from "react";

function submitButtonOff(form: HTMLFormElement): boolean {
  for (const element of form.elements) {
    if (element instanceof HTMLButtonElement && element.type === "submit") return element.disabled;
  }
  return false;
}

/**
 * A form's submit handler that runs its action only while the form's submit button is on. The
 * date field submits its form on Enter without pressing that button, which would pass a button
 * turned off by a save under way or by the view-only guard.
 */
export function submitWhileOpen(action: () => void) {
  return (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (!submitButtonOff(event.currentTarget)) action();
  };
}
