// The page's side of the command channel to the desktop shell: command calls,
// shell events, window operations, drag regions, deep links, the URL opener and
// notifications. Only the bridge modules beside this file import it.

interface ShellHandler {
  postMessage(message: {
    key: string;
    cmd: string;
    args: Record<string, unknown>;
  }): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { talvik?: ShellHandler } };
    __TALVIK_IPC__?: { key?: unknown };
    __talvikDispatch?: (message: unknown) => void;
  }
}

export const shellUnavailable = "desktop shell not available";

export type Unlisten = () => void;

export interface ShellEvent {
  event: string;
  payload: unknown;
}

function shellChannel(): { handler: ShellHandler; key: string } | null {
  const handler = window.webkit?.messageHandlers?.talvik;
  const key = window.__TALVIK_IPC__?.key;
  if (!handler || typeof handler.postMessage !== "function" || typeof key !== "string") return null;
  return { handler, key };
}

function asError(reason: unknown): Error {
  return reason instanceof Error ? reason : new Error(String(reason));
}

/** Calls a shell command; rejects with an Error whose message is the shell's error text. */
export async function invoke(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const channel = shellChannel();
  if (!channel) throw new Error(shellUnavailable);
  try {
    return await channel.handler.postMessage({ key: channel.key, cmd, args });
  } catch (reason) {
    throw asError(reason);
  }
}

// Listeners by event name; each entry keeps the id the shell gave its registration.
type Listener = { callback: (event: ShellEvent) => void; shellId?: number };
const listeners = new Map<string, Set<Listener>>();

function dispatch(message: unknown): void {
  if (typeof message !== "object" || message === null || !("event" in message)) return;
  const event = message.event;
  if (typeof event !== "string") return;
  const payload = "payload" in message ? message.payload : null;
  for (const listener of [...(listeners.get(event) ?? [])]) {
    try {
      listener.callback({ event, payload });
    } catch (error) {
      // One failing listener must not starve the others; the error still surfaces.
      queueMicrotask(() => {
        throw error;
      });
    }
  }
}

window.__talvikDispatch = dispatch;

/** Registers a listener for a shell event; resolves with the function that removes it. */
export async function listen(
  event: string,
  callback: (event: ShellEvent) => void,
): Promise<Unlisten> {
  const listener: Listener = { callback };
  const set = listeners.get(event) ?? new Set<Listener>();
  listeners.set(event, set);
  // Registered locally first, so an event sent while the shell answers is not missed.
  set.add(listener);
  try {
    const id = await invoke("event:listen", { event });
    if (typeof id === "number") listener.shellId = id;
  } catch (error) {
    set.delete(listener);
    throw error;
  }
  let removed = false;
  return () => {
    if (removed) return;
    removed = true;
    set.delete(listener);
    if (listener.shellId !== undefined) {
      invoke("event:unlisten", { event, id: listener.shellId }).catch(() => {});
    }
  };
}

// Window operations of the window this page runs in.
export const currentWindow = {
  minimize: () => invoke("window:minimize").then(() => {}),
  toggleMaximize: () => invoke("window:toggle_maximize").then(() => {}),
  close: () => invoke("window:close").then(() => {}),
  isMaximized: async () => (await invoke("window:is_maximized")) === true,
  setTheme: (theme: "light" | "dark" | null) =>
    invoke("window:set_theme", { theme }).then(() => {}),
  startDragging: () => invoke("window:start_dragging").then(() => {}),
  /** The web view is resized with its window, so the page's own resize event serves. */
  onResized: async (callback: () => void): Promise<Unlisten> => {
    window.addEventListener("resize", callback);
    return () => window.removeEventListener("resize", callback);
  },
};

// Drag regions: a press on an element marked as a deep drag region, or on its
// content other than a control, moves the window; a double click maximises.
const controlSelector =
  'button, a, input, select, textarea, label, [role="button"], [contenteditable]:not([contenteditable="false"])';

function onDragPress(event: MouseEvent): void {
  if (event.button !== 0 || !(event.target instanceof Element)) return;
  const region = event.target.closest('[data-window-drag-region="deep"]');
  if (!region) return;
  const control = event.target.closest(controlSelector);
  if (control && region.contains(control)) return;
  const op = event.detail === 2 ? "window:internal_toggle_maximize" : "window:start_dragging";
  invoke(op).catch(() => {});
}

let dragInstalled = false;
/** Installs the one document-level drag-region listener; later calls do nothing. */
export function installDragRegions(): void {
  if (dragInstalled) return;
  dragInstalled = true;
  document.addEventListener("mousedown", onDragPress);
}

installDragRegions();

function stringList(value: unknown): string[] | null {
  return Array.isArray(value) && value.every((item) => typeof item === "string") ? value : null;
}

// Deep links: the addresses that opened the application, and ones opened later.
export const deepLink = {
  getCurrent: async (): Promise<string[] | null> =>
    stringList(await invoke("deep-link:get_current")),
  onOpenUrl: (callback: (urls: string[]) => void): Promise<Unlisten> =>
    listen("deep-link://new-url", ({ payload }) => {
      const urls = stringList(payload);
      if (urls) callback(urls);
    }),
};

/** Opens a web or mail address with the system's default handler. */
export async function openUrl(url: string): Promise<void> {
  await invoke("opener:open_url", { url });
}

export const notifications = {
  isPermissionGranted: async () => (await invoke("notification:is_permission_granted")) === true,
  requestPermission: async (): Promise<string> => {
    const answer = await invoke("notification:request_permission");
    return typeof answer === "string" ? answer : "denied";
  },
  show: async (title: string, body: string): Promise<void> => {
    await invoke("notification:notify", { title, body });
  },
};
