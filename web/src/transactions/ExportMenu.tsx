import { Braces, Download, FileSpreadsheet, type LucideIcon } from "lucide-react";
import {
  type FocusEvent,
  type KeyboardEvent,
  type RefObject,
  useCallback,
  useId,
  useState,
} from "react";
import { errorMessage } from "../api/errors";
import { exportFileName } from "../domain/spending";
import { secondaryButtonClass } from "../ui/classes";
import { useToast } from "../ui/toast";
import { useMenu } from "../ui/useMenu";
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
  const menu = useMenu();
  const { open } = menu;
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
    <div ref={menu.wrapper} className="relative">
      <button
        ref={menu.button}
        type="button"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        disabled={busy}
        className={`${secondaryButtonClass} inline-flex items-center gap-1.5`}
        onClick={menu.toggle}
        onKeyDown={(event) => {
          // Opens on the first item only: ArrowUp does not open it on the last.
          if (event.key !== "ArrowUp") menu.onButtonKeyDown(event);
        }}
      >
        <Download aria-hidden size={14} />
        Export
      </button>
      {open && (
        <ExportFormatMenu
          id={menuId}
          menuRef={menu.menu}
          onKeyDown={menu.onMenuKeyDown}
          onBlur={menu.onMenuBlur}
          onChoose={(format) => menu.choose(() => void download(format))()}
        />
      )}
    </div>
  );
}

interface ExportFormatMenuProps {
  id: string;
  /** Where the menu's owner finds its items. */
  menuRef: RefObject<HTMLDivElement | null>;
  onKeyDown: (event: KeyboardEvent) => void;
  onBlur: (event: FocusEvent) => void;
  onChoose: (format: ExportFormat) => void;
}

export function ExportFormatMenu({
  id,
  menuRef,
  onKeyDown,
  onBlur,
  onChoose,
}: ExportFormatMenuProps) {
  const placement = usePopoverPlacement<HTMLDivElement>();
  const placeRef = placement.ref;
  // One stable ref: a new function each render would measure, set state and render again.
  const setMenu = useCallback(
    (node: HTMLDivElement | null) => {
      menuRef.current = node;
      return placeRef(node);
    },
    [menuRef, placeRef],
  );

  return (
    <div
      ref={setMenu}
      id={id}
      role="menu"
      aria-label="Export format"
      tabIndex={-1}
      onKeyDown={onKeyDown}
      onBlur={onBlur}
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
            <span className="block text-ui font-medium text-ink-primary">{label}</span>
            <span className="block text-label text-ink-muted">{description}</span>
          </span>
        </button>
      ))}
    </div>
  );
}
