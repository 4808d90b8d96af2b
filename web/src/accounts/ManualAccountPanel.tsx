import { Pencil, Trash2, X } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { detailSummary, isSecurableKind, type ManualDetails } from "../domain/accounts";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Dialog } from "../ui/Dialog";
import { DialogFooter } from "../ui/DialogFooter";
import { TextField } from "../ui/TextField";
import { useHeldDialogTop } from "../ui/useHeldDialogTop";
import { useRun } from "../ui/useRun";
import { deleteManualAccount, updateManualAccount } from "./api";
import { DetailFields } from "./DetailFields";
import {
  type DetailInputs,
  detailInputs,
  invalidDetails,
  parseDetails,
  yearMessage,
} from "./manualFields";
import { rowIconButtonClass } from "./panelClasses";
import { SecuredByList } from "./SecuredByList";
import { TransactionRegister } from "./TransactionRegister";
import type { Account, ManualAccount, SecuringAsset } from "./types";
import { ValueHistory } from "./ValueHistory";

interface ManualAccountPanelProps {
  account: ManualAccount;
  securedByAsset?: ReadonlyMap<string, SecuringAsset>;
  manualDebts?: readonly Account[];
  onClose: () => void;
  onChanged: () => void;
}

const noSecuredBy: ReadonlyMap<string, SecuringAsset> = new Map();

/** Details are sent only when they changed; clearing every field sends null. */
function sameDetails(a: ManualDetails | null, b: ManualDetails | null): boolean {
  return JSON.stringify(a ?? null) === JSON.stringify(b ?? null);
}

/** One manual account: rename, details, values or register, secured debts, delete. */
export function ManualAccountPanel({
  account,
  securedByAsset = noSecuredBy,
  manualDebts = [],
  onClose,
  onChanged,
}: ManualAccountPanelProps) {
  const headingId = useId();
  const closeButton = useRef<HTMLButtonElement>(null);
  const { run } = useRun();
  const [editing, setEditing] = useState(false);
  const [name, setName] = useState(account.name);
  const [details, setDetails] = useState<DetailInputs>({});
  const [message, setMessage] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const [deleting, setDeleting] = useState(false);
  const summary = detailSummary(account.kind, account.details);
  const top = useHeldDialogTop<HTMLElement>();

  useEffect(() => {
    closeButton.current?.focus();
  }, []);

  const startEditing = () => {
    setName(account.name);
    setDetails(detailInputs(account));
    setMessage(null);
    setEditing(true);
  };

  const save = async () => {
    const trimmed = name.trim();
    if (trimmed === "") {
      setMessage("Give the account a name.");
      return;
    }
    const body: { name: string; details?: ManualDetails | null } = { name: trimmed };
    if (isSecurableKind(account.kind)) {
      const parsed = parseDetails(account.kind, details);
      if (parsed === invalidDetails) {
        setMessage(yearMessage);
        return;
      }
      if (!sameDetails(parsed, account.details)) body.details = parsed;
    }
    setMessage(null);
    const result = await run(() => updateManualAccount(account.id, body), "Account updated", {
      busy: setSaving,
    });
    if (!result.ok) return;
    setEditing(false);
    onChanged();
  };

  const remove = async () => {
    const result = await run(() => deleteManualAccount(account.id), "Account removed", {
      busy: setDeleting,
    });
    if (!result.ok) return;
    setConfirmingDelete(false);
    onChanged();
    onClose();
  };

  return (
    <Dialog labelledBy={headingId} onClose={onClose} className="max-w-lg gap-5 p-5">
      <header ref={top} className="flex items-start gap-2">
        {editing ? (
          <form
            className="flex flex-1 flex-col gap-2"
            onSubmit={(event) => {
              event.preventDefault();
              void save();
            }}
          >
            <h2 id={headingId} className="sr-only">
              {account.name}
            </h2>
            <TextField label="Name" maxLength={60} value={name} onChange={setName} />
            <DetailFields kind={account.kind} inputs={details} onChange={setDetails} />
            <DialogFooter
              onCancel={() => {
                setEditing(false);
                setMessage(null);
              }}
              saveDisabled={saving}
            />
            {/* Under the buttons, so a failed check never pushes the button just pressed. */}
            {message && <p className="text-meta text-negative">{message}</p>}
          </form>
        ) : (
          <div className="min-w-0 flex-1">
            <h2 id={headingId} className="truncate text-title font-semibold text-ink-primary">
              {account.name}
            </h2>
            {summary && <p className="truncate text-meta text-ink-muted">{summary}</p>}
          </div>
        )}
        {!editing && (
          <button
            type="button"
            aria-label={`Edit ${account.name}`}
            className={rowIconButtonClass}
            onClick={startEditing}
          >
            <Pencil aria-hidden="true" className="size-3.5" />
          </button>
        )}
        <button
          type="button"
          aria-label={`Delete ${account.name}`}
          className={rowIconButtonClass}
          onClick={() => setConfirmingDelete(true)}
        >
          <Trash2 aria-hidden="true" className="size-3.5" />
        </button>
        <button
          ref={closeButton}
          type="button"
          aria-label="Close"
          className={rowIconButtonClass}
          onClick={onClose}
        >
          <X aria-hidden="true" className="size-4" />
        </button>
      </header>
      {account.balanceMode === "VALUATION" ? (
        <ValueHistory account={account} onChanged={onChanged} />
      ) : (
        <TransactionRegister account={account} onChanged={onChanged} />
      )}
      {isSecurableKind(account.kind) && (
        <SecuredByList
          account={account}
          securedByAsset={securedByAsset}
          manualDebts={manualDebts}
          onChanged={onChanged}
        />
      )}
      {confirmingDelete && (
        <ConfirmDialog
          title={`Delete ${account.name}?`}
          body={`This also deletes every transaction and value entry recorded for ${account.name}. This can't be undone.`}
          confirmLabel="Delete"
          busy={deleting}
          onConfirm={() => void remove()}
          onCancel={() => setConfirmingDelete(false)}
        />
      )}
    </Dialog>
  );
}
