import { Braces, Download, FileSpreadsheet, type LucideIcon } from "lucide-react";
import {
  type KeyboardEvent,
  type RefObject,
  useCallback,
  useEffect,
  useId,
  useRef,
  useState,
} from "react";
import { errorMessage } from "../api/errors";
import { exportFileName } from "../domain/spending";
import { secondaryButtonClass } from "../ui/classes";
import { useToast } from "../ui/toast";
import { usePopoverPlacement } from "../ui/usePopoverPlacement";
import { fetchExport } from "./api";
import { exportPath } from "./query";
import type { ExportFormat, TransactionQuery } from "./types";

export const exportFormats: readonly {
  format: ExportFormat;
  label: string;
  description: string;
  icon: LucideIcon;
}[] = [
  {
    format: "csv",
    label: "CSV",
    description: "Opens in Excel, Sheets and Numbers",
    icon: FileSpreadsheet,
  },
  { format: "json", label: "JSON", description: "Raw rows, including splits", icon: Braces },
];

// Long enough for the download to have started before its object URL goes.
const releaseDelayMs = 1_000;

/** Saves a body under a name through a temporary object URL and a download link. */
export function saveFile(body: Blob, name: string): void {
  const url = URL.createObjectURL(body);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.style.display = "none";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), releaseDelayMs);
}

/** "Export" and its menu of formats; the file holds the list's current filters, every page. */
export function ExportMenu({ query }: { query: TransactionQuery }) {
  const toast = useToast();
  const menuId = useId();
  const button = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);

  const download = async (format: ExportFormat) => {
    setBusy(true);
    try {
      const answer = await fetchExport(exportPath(query, format));
      if (!answer.ok) {
        toast.error(`Export failed (HTTP ${answer.status})`);
        return;
      }
      saveFile(answer.body, exportFileName({ from: query.from ?? "", to: query.to ?? "" }, format));
      toast.success("Export ready");
    } catch (error) {
      toast.error("Export failed", { detail: errorMessage(error) });
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="relative">
      <button
        ref={button}
        type="button"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        disabled={busy}
        className={`${secondaryButtonClass} inline-flex items-center gap-1.5`}
        onClick={() => setOpen((was) => !was)}
        onKeyDown={(event) => {
          if (!open && (event.key === "Enter" || event.key === " " || event.key === "ArrowDown")) {
            event.preventDefault();
            setOpen(true);
          }
        }}
      >
        <Download aria-hidden size={14} />
        Export
      </button>
      {open && (
        <ExportFormatMenu
          id={menuId}
          triggerRef={button}
          onClose={() => setOpen(false)}
          onChoose={(format) => {
            setOpen(false);
            button.current?.focus();
            void download(format);
          }}
        />
      )}
    </div>
  );
}

interface ExportFormatMenuProps {
  id: string;
  triggerRef: RefObject<HTMLButtonElement | null>;
  onChoose: (format: ExportFormat) => void;
  onClose: () => void;
}

export function ExportFormatMenu({ id, triggerRef, onChoose, onClose }: ExportFormatMenuProps) {
  const menu = useRef<HTMLDivElement | null>(null);
  const placement = usePopoverPlacement<HTMLDivElement>();
  const placeRef = placement.ref;
  // One stable ref: a new function each render would measure, set state and render again.
  const setMenu = useCallback(
    (node: HTMLDivElement | null) => {
      menu.current = node;
      return placeRef(node);
    },
    [placeRef],
  );
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    menu.current?.querySelector<HTMLElement>('[role="menuitem"]')?.focus();
    const onPress = (event: PointerEvent) => {
      const target = event.target;
      if (!(target instanceof Node)) return;
      if (menu.current?.contains(target) || triggerRef.current?.contains(target)) return;
      closeRef.current();
    };
    document.addEventListener("pointerdown", onPress);
    return () => document.removeEventListener("pointerdown", onPress);
  }, [triggerRef]);

  const onKeyDown = (event: KeyboardEvent) => {
    const items = [...(menu.current?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? [])];
    const at = items.indexOf(document.activeElement as HTMLElement);
    const focus = (index: number) => items[(index + items.length) % items.length]?.focus();
    switch (event.key) {
      case "ArrowDown":
        focus(at + 1);
        break;
      case "ArrowUp":
        focus(at - 1);
        break;
      case "Home":
        focus(0);
        break;
      case "End":
        focus(items.length - 1);
        break;
      case "Escape":
      case "Tab":
        // The menu closes alone, and the focus goes back to its button.
        event.stopPropagation();
        onClose();
        triggerRef.current?.focus();
        break;
      default:
        return;
    }
    event.preventDefault();
  };

  return (
    <div
      ref={setMenu}
      id={id}
      role="menu"
      aria-label="Export format"
      tabIndex={-1}
      onKeyDown={onKeyDown}
      style={{ maxHeight: placement.maxHeight }}
      className={`pop absolute right-0 z-30 w-64 overflow-y-auto rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover ${
        placement.above ? "bottom-full mb-1" : "top-full mt-1"
      }`}
    >
      {exportFormats.map(({ format, label, description, icon: Icon }) => (
        <button
          key={format}
          type="button"
          role="menuitem"
          onClick={() => onChoose(format)}
          className="flex w-full items-start gap-2.5 px-3 py-2 text-left hover:bg-surface-sunken focus:bg-surface-sunken focus:outline-none"
        >
          <Icon aria-hidden size={16} className="mt-0.5 shrink-0 text-ink-muted" />
          <span>
            <span className="block text-[12.5px] font-medium text-ink-primary">{label}</span>
            <span className="block text-[11.5px] text-ink-muted">{description}</span>
          </span>
        </button>
      ))}
    </div>
  );
}
