import { currentWindow, type Unlisten } from "./platform";

export function minimize(): Promise<void> {
  return currentWindow.minimize();
}

export function toggleMaximize(): Promise<void> {
  return currentWindow.toggleMaximize();
}

/** A close request: the shell handles it as if the window's close button was used. */
export function close(): Promise<void> {
  return currentWindow.close();
}

export function isMaximized(): Promise<boolean> {
  return currentWindow.isMaximized();
}

/** After every resize of the window, calls back with whether it is maximised. */
export async function onMaximizedChange(callback: (maximized: boolean) => void): Promise<Unlisten> {
  // Resizes come in bursts; only the answer to the latest question counts, and
  // none once the listener has stopped.
  let latest = 0;
  let stopped = false;
  const stopResized = await currentWindow.onResized(() => {
    const asked = ++latest;
    currentWindow.isMaximized().then(
      (maximized) => {
        if (!stopped && asked === latest) callback(maximized);
      },
      () => {},
    );
  });
  return () => {
    stopped = true;
    stopResized();
  };
}
