import { Copy, Minus, Square, X } from "lucide-react";
import { useState } from "react";
import { useShellSubscription } from "../desktop/useShellSubscription";

const loadWindow = () => import("../desktop/window");

function windowOperation(name: "minimize" | "toggleMaximize" | "close"): void {
  // Without a shell the buttons simply do nothing.
  loadWindow()
    .then((window) => window[name]())
    .catch(() => {});
}

const baseClass =
  "flex h-full w-11 items-center justify-center text-ink-secondary transition-colors focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-accent";
const buttonClass = `${baseClass} hover:bg-surface-sunken hover:text-ink-primary`;
const closeClass = `${baseClass} hover:bg-negative hover:text-white`;

/** Minimise, maximise or restore, and close, for windows whose system draws none. */
export function WindowControls() {
  const [maximized, setMaximized] = useState(false);

  useShellSubscription(loadWindow, (window, gone) => {
    const show = (value: boolean) => {
      if (!gone.aborted) setMaximized(value);
    };
    window.isMaximized().then(show, () => {});
    return window.onMaximizedChange(show);
  });

  return (
    <div className="flex h-full items-stretch">
      <button
        type="button"
        aria-label="Minimize"
        className={buttonClass}
        onClick={() => windowOperation("minimize")}
      >
        <Minus size={15} strokeWidth={1.6} aria-hidden="true" />
      </button>
      <button
        type="button"
        aria-label={maximized ? "Restore" : "Maximize"}
        className={buttonClass}
        onClick={() => windowOperation("toggleMaximize")}
      >
        {maximized ? (
          <Copy size={13} strokeWidth={1.6} aria-hidden="true" />
        ) : (
          <Square size={12} strokeWidth={1.6} aria-hidden="true" />
        )}
      </button>
      <button
        type="button"
        aria-label="Close"
        className={closeClass}
        onClick={() => windowOperation("close")}
      >
        <X size={15} strokeWidth={1.6} aria-hidden="true" />
      </button>
    </div>
  );
}
