import { type ReactNode, useCallback, useEffect, useRef, useState } from "react";
import { ManualTransactionEditor } from "../accounts/ManualTransactionEditor";
import { errorMessage } from "../api/errors";
import { categoryLabel, humanizeCode } from "../domain/categories";
import { formatMoney } from "../domain/money";
import { useCanWrite } from "../household/useCanWrite";
import { deleteManualTransaction } from "../ledger/api";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { ghostButtonClass, monoLabelClass, secondaryButtonClass } from "../ui/classes";
import { useRun } from "../ui/useRun";
import { accountLabel } from "./accountLabel";
import { fetchTransaction, removeSplit, saveSplit, unpairTransfer, updateTransaction } from "./api";
import { SidePanel } from "./SidePanel";
import { SplitEditor } from "./SplitEditor";
import { newSplitDrafts, splitDraftsOf } from "./splits";
import { MerchantLogo } from "./TransactionListItem";
import { detailDate, detailTime, locationLines, merchantText } from "./transactionText";
import type { SplitPart, TransactionDetail } from "./types";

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

type Busy = "field" | "unpair" | "split" | "unsplit" | "delete";

/**
 * The note box against the service: `saved` is the text last sent or answered (null after a
 * failed save, so the next blur sends again), `sending` the saves on their way, `sent` counts
 * the saves so only the newest one's answer shows.
 */
type NoteState = { id: string; saved: string | null; typed: string; sending: number; sent: number };

export function DetailLine({
  label,
  value,
  sub,
}: {
  label: string;
  value: ReactNode;
  sub?: ReactNode;
}) {
  return (
    <div className="flex justify-between gap-4 py-1.5 text-ui">
      <span className="text-ink-muted">{label}</span>
      <span className="min-w-0 text-right text-ink-primary">
        {value}
        {sub && <span className="block text-label text-ink-muted">{sub}</span>}
      </span>
    </div>
  );
}

export function DetailSection({ label, children }: { label: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-1.5 border-t border-border-hairline pt-3">
      <h3 className={`${monoLabelClass} text-ink-muted`}>{label}</h3>
      {children}
    </section>
  );
}

/** "https://" and the web site without its own scheme. */
export function websiteHref(website: string): string {
  return `https://${website.replace(/^https?:\/\//i, "")}`;
}

/** The full record of one transaction, with its split, pair, note and manual controls. */
export function TransactionDrawer({
  transactionId,
  categories,
  onClose,
  onChanged,
  onUnpaired,
  onSplitChanged,
  onManualEdited,
  onManualDeleted,
}: TransactionDrawerProps) {
  const canWrite = useCanWrite();
  const { run } = useRun();
  const [detail, setDetail] = useState<TransactionDetail | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [note, setNote] = useState("");
  const [busy, setBusy] = useState<Partial<Record<Busy, boolean>>>({});
  const [splitting, setSplitting] = useState(false);
  const [confirmUnsplit, setConfirmUnsplit] = useState(false);
  const [editing, setEditing] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);

  // What the latest answer and the note box hold, for the note sent as the drawer goes.
  const latest = useRef(0);
  const openId = useRef(transactionId);
  openId.current = transactionId;
  const noteState = useRef<NoteState | null>(null);
  const onChangedRef = useRef(onChanged);
  onChangedRef.current = onChanged;

  const flag = (key: Busy) => (on: boolean) => setBusy((state) => ({ ...state, [key]: on }));

  const apply = useCallback((answer: TransactionDetail) => {
    if (answer.id !== openId.current) return;
    setDetail(answer);
    const state = noteState.current;
    // Text typed since the last save, or a save still on its way, is newer than any answer.
    if (state?.id === answer.id && (state.sending > 0 || state.typed !== state.saved)) return;
    const saved = answer.note ?? "";
    setNote(saved);
    noteState.current = { id: answer.id, saved, typed: saved, sending: 0, sent: 0 };
  }, []);

  const load = useCallback(
    async (id: string) => {
      const request = ++latest.current;
      try {
        const answer = await fetchTransaction(id);
        if (request !== latest.current) return;
        apply(answer);
        setError(null);
      } catch (failure) {
        if (request !== latest.current) return;
        setError(errorMessage(failure));
      }
    },
    [apply],
  );

  /** Sends the typed note when it differs from the saved one; safe to call twice. */
  const flushNote = useCallback(() => {
    const state = noteState.current;
    if (!canWrite || !state || state.typed === state.saved) return;
    const { id, typed } = state;
    const save = ++state.sent;
    state.saved = typed;
    state.sending += 1;
    void run(() => updateTransaction(id, { note: typed }), "Note saved").then((result) => {
      state.sending -= 1;
      if (!result.ok) {
        // Unsent: the next blur tries again.
        if (state.saved === typed) state.saved = null;
        return;
      }
      // An answer without the transaction leaves the note as typed; an older save's answer
      // says nothing the newer one won't.
      if (!result.value || save !== state.sent) return;
      apply(result.value);
      onChangedRef.current(result.value);
    });
  }, [apply, canWrite, run]);
  const flushRef = useRef(flushNote);
  flushRef.current = flushNote;

  useEffect(() => {
    setDetail(null);
    setError(null);
    setNote("");
    setSplitting(false);
    setConfirmUnsplit(false);
    setEditing(false);
    setConfirmDelete(false);
    noteState.current = null;
    void load(transactionId);
    return () => {
      // Leaving this transaction (another opens, or the drawer goes): answers for it are
      // stale, and a typed note is sent as a blur would.
      latest.current++;
      flushRef.current();
    };
  }, [transactionId, load]);

  const change = async (body: { hidden: boolean }, success: string) => {
    if (!detail) return;
    const result = await run(() => updateTransaction(detail.id, body), success, {
      busy: flag("field"),
    });
    if (!result.ok) return;
    // An answer without the transaction says nothing of it: ask for it again.
    if (!result.value) {
      void load(detail.id);
      return;
    }
    apply(result.value);
    onChanged(result.value);
  };

  const unpair = async (pairId: string) => {
    const result = await run(() => unpairTransfer(pairId), "Transaction unpaired", {
      busy: flag("unpair"),
    });
    if (result.ok) {
      onUnpaired();
      void load(transactionId);
    }
  };

  const save = async (parts: SplitPart[]) => {
    const result = await run(() => saveSplit(transactionId, parts), "Split saved", {
      busy: flag("split"),
    });
    if (result.ok) {
      if (result.value) apply(result.value);
      else void load(transactionId);
      setSplitting(false);
      onSplitChanged();
    }
  };

  const unsplit = async () => {
    const result = await run(() => removeSplit(transactionId), "Split removed", {
      busy: flag("unsplit"),
    });
    if (result.ok) {
      setConfirmUnsplit(false);
      onSplitChanged();
      void load(transactionId);
    }
  };

  const remove = async (close: () => void) => {
    const result = await run(() => deleteManualTransaction(transactionId), "Transaction deleted", {
      busy: flag("delete"),
    });
    if (result.ok) {
      setConfirmDelete(false);
      onManualDeleted();
      close();
    }
  };

  return (
    <SidePanel
      label="Transaction details"
      overlayLabel="Close details"
      widthClass="sm:w-96"
      beforeClose={flushNote}
      onClosed={onClose}
    >
      {(close) => (
        <div className="flex flex-col gap-4 p-5">
          {error && <p className="pr-8 text-ui text-negative">{error}</p>}
          {!detail && !error && <p className="text-ui text-ink-muted">Loading…</p>}
          {detail && (
            <DrawerBody
              detail={detail}
              categories={categories}
              canWrite={canWrite}
              note={note}
              busy={busy}
              splitting={splitting}
              editing={editing}
              onNote={(text) => {
                setNote(text);
                if (noteState.current) noteState.current.typed = text;
              }}
              onNoteBlur={flushNote}
              onUnpair={(pairId) => void unpair(pairId)}
              onSplit={() => setSplitting(true)}
              onCancelSplit={() => setSplitting(false)}
              onSaveSplit={(parts) => void save(parts)}
              onRemoveSplit={() => setConfirmUnsplit(true)}
              onEdit={() => setEditing(true)}
              onCancelEdit={() => setEditing(false)}
              onEdited={() => {
                setEditing(false);
                onManualEdited();
                void load(transactionId);
              }}
              onDelete={() => setConfirmDelete(true)}
              onHide={() =>
                void change({ hidden: !detail.hidden }, detail.hidden ? "Unhidden" : "Hidden")
              }
            />
          )}
          {confirmUnsplit && (
            <ConfirmDialog
              title="Remove this split?"
              body="The transaction goes back to a single category."
              confirmLabel="Remove split"
              busy={busy.unsplit === true}
              onConfirm={() => void unsplit()}
              onCancel={() => setConfirmUnsplit(false)}
            />
          )}
          {confirmDelete && (
            <ConfirmDialog
              title="Delete this transaction?"
              body="This removes it from the register and recalculates the account balance."
              confirmLabel="Delete"
              busy={busy.delete === true}
              onConfirm={() => void remove(close)}
              onCancel={() => setConfirmDelete(false)}
            />
          )}
        </div>
      )}
    </SidePanel>
  );
}

interface DrawerBodyProps {
  detail: TransactionDetail;
  categories: readonly string[];
  canWrite: boolean;
  note: string;
  busy: Partial<Record<Busy, boolean>>;
  splitting: boolean;
  editing: boolean;
  onNote: (text: string) => void;
  onNoteBlur: () => void;
  onUnpair: (pairId: string) => void;
  onSplit: () => void;
  onCancelSplit: () => void;
  onSaveSplit: (parts: SplitPart[]) => void;
  onRemoveSplit: () => void;
  onEdit: () => void;
  onCancelEdit: () => void;
  onEdited: () => void;
  onDelete: () => void;
  onHide: () => void;
}

function DrawerBody(props: DrawerBodyProps) {
  const { detail, canWrite, busy } = props;
  const split = detail.splits.length > 0;
  const manual = detail.origin === "MANUAL";
  const lines = locationLines(detail.location);
  return (
    <>
      <header className="flex flex-col gap-3 pr-8">
        <div className="flex items-center gap-3">
          <MerchantLogo row={detail} size={40} />
          <div className="min-w-0">
            <p className="truncate text-title-sm font-semibold text-ink-primary">
              {merchantText(detail)}
            </p>
            {detail.website && (
              <a
                href={websiteHref(detail.website)}
                target="_blank"
                rel="noreferrer noopener"
                className="text-meta text-accent hover:underline"
              >
                {detail.website}
              </a>
            )}
          </div>
        </div>
        <div className="flex items-center gap-2">
          <span
            className={`tabular text-display font-semibold ${detail.amountCents > 0 ? "text-positive" : "text-ink-primary"}`}
          >
            {formatMoney(detail.amountCents)}
          </span>
          {detail.pending && (
            <span className="rounded-full bg-warning/15 px-2 py-0.5 text-caption text-warning">
              Pending
            </span>
          )}
        </div>
      </header>
      {props.editing ? (
        <ManualTransactionEditor
          row={detail}
          onSaved={props.onEdited}
          onCancel={props.onCancelEdit}
        />
      ) : (
        <>
          <div className="flex flex-col">
            <DetailLine label="Posted" value={detailDate(detail.date)} />
            {detail.authorizedDate && (
              <DetailLine
                label="Authorized"
                value={detailDate(detail.authorizedDate)}
                sub={detail.authorizedDatetime ? detailTime(detail.authorizedDatetime) : undefined}
              />
            )}
            <DetailLine
              label="Account"
              value={accountLabel({ name: detail.accountName, mask: detail.accountMask })}
              sub={detail.institutionName}
            />
            {detail.paymentChannel && (
              <DetailLine label="Channel" value={humanizeCode(detail.paymentChannel)} />
            )}
            <DetailLine
              label="Category"
              value={
                split
                  ? `Split · ${detail.splits.length}`
                  : categoryLabel(detail.categoryDetailed ?? detail.category)
              }
              sub={!split && detail.categoryDetailed ? categoryLabel(detail.category) : undefined}
            />
          </div>
          {detail.pairedWith && (
            <DetailSection label="Paired transfer">
              <p className="text-ui text-ink-primary">{detail.pairedWith.accountName}</p>
              <p className="text-meta text-ink-muted">
                {detailDate(detail.pairedWith.date)} · {formatMoney(detail.pairedWith.amountCents)}
              </p>
              {canWrite && detail.pairId && (
                <button
                  type="button"
                  className={`${secondaryButtonClass} self-start`}
                  disabled={busy.unpair === true}
                  onClick={() => detail.pairId && props.onUnpair(detail.pairId)}
                >
                  Unpair
                </button>
              )}
            </DetailSection>
          )}
          {!detail.pairedWith && !detail.pending && (canWrite || split) && (
            <DetailSection label="Split">
              {props.splitting ? (
                <SplitEditor
                  amountCents={detail.amountCents}
                  initial={
                    split
                      ? splitDraftsOf(detail.splits)
                      : newSplitDrafts(detail.amountCents, detail.category)
                  }
                  categories={props.categories}
                  saving={busy.split === true}
                  onSave={props.onSaveSplit}
                  onCancel={props.onCancelSplit}
                />
              ) : split ? (
                <>
                  <ul className="flex flex-col gap-1">
                    {detail.splits.map((part, index) => (
                      // biome-ignore lint/suspicious/noArrayIndexKey: parts have no identity but their place
                      <li key={index} className="flex justify-between text-ui">
                        <span className="text-ink-secondary">{categoryLabel(part.category)}</span>
                        <span className="tabular text-ink-primary">
                          {formatMoney(part.amountCents)}
                        </span>
                      </li>
                    ))}
                  </ul>
                  {canWrite && (
                    <div className="flex gap-2">
                      <button
                        type="button"
                        className={secondaryButtonClass}
                        onClick={props.onSplit}
                      >
                        Edit
                      </button>
                      <button
                        type="button"
                        className={ghostButtonClass}
                        onClick={props.onRemoveSplit}
                      >
                        Remove split
                      </button>
                    </div>
                  )}
                </>
              ) : (
                canWrite && (
                  <button
                    type="button"
                    className={`${secondaryButtonClass} self-start`}
                    onClick={props.onSplit}
                  >
                    Split transaction
                  </button>
                )
              )}
            </DetailSection>
          )}
          {lines.length > 0 && (
            <DetailSection label="Where">
              {lines.map((line) => (
                <p key={line} className="text-ui text-ink-primary">
                  {line}
                </p>
              ))}
            </DetailSection>
          )}
          {detail.counterparties.length > 0 && (
            <DetailSection label="Counterparties">
              {detail.counterparties.map((party) => (
                <div
                  key={`${party.name}-${party.type}`}
                  className="flex items-center gap-2 text-ui"
                >
                  <span className="grid size-6 shrink-0 place-items-center overflow-hidden rounded bg-surface-sunken text-micro font-semibold text-ink-secondary">
                    {party.logoUrl ? (
                      <img src={party.logoUrl} alt="" className="size-full object-cover" />
                    ) : (
                      party.name.slice(0, 2).toUpperCase()
                    )}
                  </span>
                  <span className="min-w-0 flex-1 truncate text-ink-primary">{party.name}</span>
                  <span className="text-ink-muted">{humanizeCode(party.type)}</span>
                </div>
              ))}
            </DetailSection>
          )}
          {detail.originalDescription && (
            <DetailSection label="As your bank sent it">
              <p className="rounded-md bg-surface-sunken px-2.5 py-2 font-mono text-label break-all whitespace-pre-wrap text-ink-secondary">
                {detail.originalDescription}
              </p>
            </DetailSection>
          )}
          {(canWrite || props.note !== "") && (
            <DetailSection label="Note">
              <textarea
                aria-label="Note"
                value={props.note}
                placeholder="Add a note…"
                readOnly={!canWrite}
                rows={3}
                onChange={(event) => props.onNote(event.target.value)}
                onBlur={props.onNoteBlur}
                className="w-full resize-y rounded-md border border-border-subtle bg-surface px-2.5 py-2 text-ui text-ink-primary outline-none focus:border-accent"
              />
            </DetailSection>
          )}
        </>
      )}
      {!props.editing && canWrite && (
        <footer className="flex gap-2 border-t border-border-hairline pt-3">
          {manual ? (
            !props.splitting && (
              <>
                <button type="button" className={secondaryButtonClass} onClick={props.onEdit}>
                  Edit transaction
                </button>
                <button type="button" className={ghostButtonClass} onClick={props.onDelete}>
                  Delete transaction
                </button>
              </>
            )
          ) : (
            <button
              type="button"
              className={secondaryButtonClass}
              disabled={busy.field === true}
              onClick={props.onHide}
            >
              {detail.hidden ? "Unhide from ledger" : "Hide from ledger"}
            </button>
          )}
        </footer>
      )}
    </>
  );
}
