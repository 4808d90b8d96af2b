import { CircleAlert, CircleCheck, Undo2, X } from "lucide-react";
import {
  createContext,
  type ReactNode,
  useCallback,
  useContext,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
} from "react";
import { linkClass } from "./classes";

export type ToastTone = "success" | "info" | "error";

export interface ToastAction {
  label: string;
  onClick: () => void;
}

export interface ToastOptions {
  detail?: string;
  action?: ToastAction;
}

export interface Toast {
  id: number;
  tone: ToastTone;
  message: string;
  detail?: string;
  action?: ToastAction;
  /** How many equal toasts this one stands for. */
  count: number;
  /** True while it plays its leaving animation. */
  leaving: boolean;
}

export const toastDurations = {
  success: 4_000,
  info: 6_000,
  error: 8_000,
} as const satisfies Record<ToastTone, number>;

export const toastLeaveMs = 200;

type Show = (message: string, options?: ToastOptions) => void;

export interface ToastApi {
  success: Show;
  info: Show;
  error: Show;
}

const ToastContext = createContext<ToastApi | null>(null);

// Ids grow for the whole life of the page, across providers.
let lastToastId = 0;

function isEqualToast(shown: Toast, tone: ToastTone, message: string, detail?: string): boolean {
  return (
    !shown.leaving &&
    !shown.action &&
    shown.tone === tone &&
    shown.message === message &&
    shown.detail === detail
  );
}

export function ToastProvider({ children }: { children: ReactNode }) {
  const [toasts, setToasts] = useState<Toast[]>([]);
  // Merging looks at what was last rendered, so two equal toasts raised in
  // one event stay two toasts.
  const rendered = useRef(toasts);
  useLayoutEffect(() => {
    rendered.current = toasts;
  }, [toasts]);
  // At most one timer per toast: its display timer, then its removal timer.
  const timers = useRef(new Map<number, ReturnType<typeof setTimeout>>());

  const setTimer = useCallback((id: number, ms: number, then: () => void) => {
    const pending = timers.current;
    clearTimeout(pending.get(id));
    pending.set(
      id,
      setTimeout(() => {
        pending.delete(id);
        then();
      }, ms),
    );
  }, []);

  const dismiss = useCallback(
    (id: number) => {
      setToasts((all) => all.map((t) => (t.id === id ? { ...t, leaving: true } : t)));
      setTimer(id, toastLeaveMs, () => setToasts((all) => all.filter((t) => t.id !== id)));
    },
    [setTimer],
  );

  const show = useCallback(
    (tone: ToastTone, message: string, options: ToastOptions = {}) => {
      const same = options.action
        ? undefined
        : rendered.current.find((t) => isEqualToast(t, tone, message, options.detail));
      let id: number;
      if (same) {
        id = same.id;
        // If its timer ran out meanwhile, the repeat brings it back.
        setToasts((all) =>
          all.map((t) => (t.id === id ? { ...t, count: t.count + 1, leaving: false } : t)),
        );
      } else {
        lastToastId += 1;
        const toast: Toast = { id: lastToastId, tone, message, count: 1, leaving: false };
        if (options.detail !== undefined) toast.detail = options.detail;
        if (options.action) toast.action = options.action;
        id = toast.id;
        setToasts((all) => [...all, toast]);
      }
      setTimer(id, toastDurations[tone], () => dismiss(id));
    },
    [dismiss, setTimer],
  );

  useEffect(() => {
    const pending = timers.current;
    return () => {
      for (const timer of pending.values()) clearTimeout(timer);
      pending.clear();
    };
  }, []);

  const api = useMemo<ToastApi>(
    () => ({
      success: (message, options) => show("success", message, options),
      info: (message, options) => show("info", message, options),
      error: (message, options) => show("error", message, options),
    }),
    [show],
  );

  const polite = toasts.filter((t) => t.tone !== "error");
  const urgent = toasts.filter((t) => t.tone === "error");
  const regionClass = "flex flex-col items-center gap-2 md:items-end";
  // An empty region takes no room, so the stack keeps 16 px from the bottom edge; the
  // 8 px between the regions only stands where both hold toasts.
  const urgentClass = `${regionClass} [:not(:empty)+&:not(:empty)]:mt-2`;

  return (
    <ToastContext.Provider value={api}>
      {children}
      <div
        data-toast-stack
        className="pointer-events-none fixed inset-x-4 bottom-4 z-50 flex flex-col items-center md:inset-x-auto md:right-4 md:items-end"
      >
        <div role="status" aria-live="polite" className={regionClass}>
          {polite.map((t) => (
            <ToastCard key={t.id} toast={t} onDismiss={dismiss} />
          ))}
        </div>
        <div role="alert" aria-live="assertive" className={urgentClass}>
          {urgent.map((t) => (
            <ToastCard key={t.id} toast={t} onDismiss={dismiss} />
          ))}
        </div>
      </div>
    </ToastContext.Provider>
  );
}

function ToastIcon({ toast }: { toast: Toast }) {
  const size = 16;
  if (toast.tone === "success")
    return <CircleCheck aria-hidden size={size} className="shrink-0 text-positive" />;
  if (toast.tone === "error")
    return <CircleAlert aria-hidden size={size} className="shrink-0 text-negative" />;
  if (toast.action)
    return <Undo2 aria-hidden size={size} className="shrink-0 text-ink-secondary" />;
  return null;
}

function ToastCard({ toast, onDismiss }: { toast: Toast; onDismiss: (id: number) => void }) {
  const { action } = toast;
  return (
    <div
      className={`pointer-events-auto flex min-w-62 max-w-[calc(100vw-2rem)] items-center gap-2.5 rounded-lg border border-border-subtle bg-surface-card py-2.5 pr-3 pl-3.5 shadow-popover ${toast.leaving ? "fade-out" : "fade-in"}`}
    >
      <ToastIcon toast={toast} />
      <div className="min-w-0 flex-1">
        <p className="text-body text-ink-primary">
          {toast.message}
          {toast.count > 1 && (
            <span className="ml-1.5 text-caption text-ink-muted">×{toast.count}</span>
          )}
        </p>
        {toast.detail && <p className="text-label text-ink-secondary">{toast.detail}</p>}
      </div>
      {action && (
        <button
          type="button"
          className={`${linkClass} shrink-0 text-ui font-medium text-accent`}
          onClick={() => {
            action.onClick();
            onDismiss(toast.id);
          }}
        >
          {action.label}
        </button>
      )}
      <button
        type="button"
        aria-label="Dismiss notification"
        className="shrink-0 rounded-md p-0.5 text-ink-muted transition-colors hover:text-ink-primary focus-visible:outline-2 focus-visible:outline-accent"
        onClick={() => onDismiss(toast.id)}
      >
        <X aria-hidden size={14} />
      </button>
    </div>
  );
}

export function useToast(): ToastApi {
  const api = useContext(ToastContext);
  if (!api) throw new Error("useToast must be used inside ToastProvider");
  return api;
}
