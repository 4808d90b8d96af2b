import { type RefObject, useEffect, useRef, useState } from "react";
import { ManualTransactionEditor } from "../accounts/ManualTransactionEditor";
import { useCanWrite } from "../household/useCanWrite";
import { secondaryButtonClass } from "../ui/classes";
import { CounterpartiesSection } from "./CounterpartiesSection";
import { DetailFacts } from "./DetailFacts";
import { DetailHeader } from "./DetailHeader";
import { LocationSection } from "./LocationSection";
import { ManualEntryActions } from "./ManualEntryActions";
import { NoteSection } from "./NoteSection";
import { OriginalDescriptionSection } from "./OriginalDescriptionSection";
import { PairedTransferSection } from "./PairedTransferSection";
import { SidePanel } from "./SidePanel";
import { SplitSection } from "./SplitSection";
import type { TransactionDetail } from "./types";
import { useTransactionDetail } from "./useTransactionDetail";

interface TransactionDrawerProps {
  transactionId: string;
  categories: readonly string[];
  onClose: () => void;
  onChanged: (detail: TransactionDetail) => void;
  onUnpaired: () => void;
  onSplitChanged: () => void;
  onManualEdited: () => void;
  onManualDeleted: () => void;
}

/** The full record of one transaction, with its split, pair, note and manual controls. */
export function TransactionDrawer({ transactionId, onClose, ...rest }: TransactionDrawerProps) {
  // The panel stays while another transaction opens in it; what it shows starts afresh.
  const sendNote = useRef(() => {});
  return (
    <SidePanel
      label="Transaction details"
      overlayLabel="Close details"
      widthClass="sm:w-96"
      beforeClose={() => sendNote.current()}
      onClosed={onClose}
    >
      {(close) => (
        <DrawerContent
          key={transactionId}
          transactionId={transactionId}
          close={close}
          sendNote={sendNote}
          {...rest}
        />
      )}
    </SidePanel>
  );
}

interface DrawerContentProps extends Omit<TransactionDrawerProps, "onClose"> {
  close: () => void;
  /** Where the panel finds the note's send, to call as it closes. */
  sendNote: RefObject<() => void>;
}

function DrawerContent({
  transactionId,
  categories,
  close,
  sendNote,
  onChanged,
  onUnpaired,
  onSplitChanged,
  onManualEdited,
  onManualDeleted,
}: DrawerContentProps) {
  const canWrite = useCanWrite();
  const record = useTransactionDetail(transactionId, onChanged);
  const [splitting, setSplitting] = useState(false);
  const [editing, setEditing] = useState(false);
  useEffect(() => {
    sendNote.current = record.sendNote;
  }, [sendNote, record.sendNote]);

  const { detail, error } = record;
  return (
    <div className="flex flex-col gap-4 p-5">
      {error && <p className="pr-8 text-ui text-negative">{error}</p>}
      {!detail && !error && <p className="text-ui text-ink-muted">Loading…</p>}
      {/* A failed reload hides the record it had: what shows is what the service says now. */}
      {detail && !error && (
        <>
          <DetailHeader detail={detail} />
          {editing ? (
            <ManualTransactionEditor
              row={detail}
              onSaved={() => {
                setEditing(false);
                onManualEdited();
                record.reload();
              }}
              onCancel={() => setEditing(false)}
            />
          ) : (
            <>
              <DetailFacts detail={detail} />
              <PairedTransferSection
                detail={detail}
                onUnpaired={() => {
                  onUnpaired();
                  record.reload();
                }}
              />
              <SplitSection
                detail={detail}
                categories={categories}
                splitting={splitting}
                onSplittingChange={setSplitting}
                onSaved={(answer) => {
                  record.settle(answer);
                  setSplitting(false);
                  onSplitChanged();
                }}
                onRemoved={() => {
                  onSplitChanged();
                  record.reload();
                }}
              />
              <LocationSection location={detail.location} />
              <CounterpartiesSection counterparties={detail.counterparties} />
              <OriginalDescriptionSection text={detail.originalDescription} />
              <NoteSection note={record.note} onType={record.typeNote} onLeave={record.sendNote} />
            </>
          )}
          {!editing && canWrite && (
            <footer className="flex gap-2 border-t border-border-hairline pt-3">
              {detail.origin === "MANUAL" ? (
                !splitting && (
                  <ManualEntryActions
                    transactionId={detail.id}
                    onEdit={() => setEditing(true)}
                    onDeleted={() => {
                      onManualDeleted();
                      close();
                    }}
                  />
                )
              ) : (
                <button
                  type="button"
                  className={secondaryButtonClass}
                  disabled={record.changing}
                  onClick={() =>
                    void record.change(
                      { hidden: !detail.hidden },
                      detail.hidden ? "Unhidden" : "Hidden",
                    )
                  }
                >
                  {detail.hidden ? "Unhide from ledger" : "Hide from ledger"}
                </button>
              )}
            </footer>
          )}
        </>
      )}
    </div>
  );
}
