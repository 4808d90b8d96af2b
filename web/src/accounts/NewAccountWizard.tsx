import { Banknote, Car, Coins, HandCoins, House, type LucideIcon, Shapes } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { type ManualKind, manualKindLabels, manualKinds } from "../domain/accounts";
import { localDateString } from "../domain/dates";
import {
  fieldLabelClass,
  ghostButtonClass,
  linkClass,
  primaryButtonClass,
  secondaryButtonClass,
} from "../ui/classes";
import { DateField } from "../ui/DateField";
import { Dialog } from "../ui/Dialog";
import { Field } from "../ui/Field";
import { MoneyInput } from "../ui/MoneyInput";
import { TextField } from "../ui/TextField";
import { useHeldDialogTop } from "../ui/useHeldDialogTop";
import { useLoad } from "../ui/useLoad";
import { useRun } from "../ui/useRun";
import { createManualAccount, fetchItems } from "./api";
import { DebtCandidateDetails } from "./DebtCandidateDetails";
import { DetailFields } from "./DetailFields";
import { debtCandidates } from "./debtCandidates";
import { LiabilityFields } from "./LiabilityFields";
import type { Account, PlaidItem, SecuringAsset } from "./types";
import {
  checkAccount,
  checkSubmit,
  hasOwedStep,
  initialEntries,
  type SecuredChoice,
  type WizardEntries,
  withKind,
  withSecured,
} from "./wizardEntries";

interface NewAccountWizardProps {
  kind: ManualKind | null;
  securedByAsset?: ReadonlyMap<string, SecuringAsset>;
  manualDebts?: readonly Account[];
  onClose: () => void;
  onCreated: () => void;
}

const kindIcons = {
  CASH: Banknote,
  PROPERTY: House,
  VEHICLE: Car,
  CRYPTO: Coins,
  LOAN: HandCoins,
  OTHER: Shapes,
} as const satisfies Record<ManualKind, LucideIcon>;

const noSecuredBy: ReadonlyMap<string, SecuringAsset> = new Map();

function toggleClass(pressed: boolean): string {
  return `rounded-md border px-3 py-2 text-left text-ui transition-colors ${
    pressed
      ? "border-accent bg-accent-soft font-medium text-ink-primary"
      : "border-border-subtle text-ink-secondary hover:bg-surface-sunken"
  }`;
}

/** "New account": the kind, the account, and for a property or vehicle what is owed on it. */
export function NewAccountWizard({
  kind,
  securedByAsset = noSecuredBy,
  manualDebts = [],
  onClose,
  onCreated,
}: NewAccountWizardProps) {
  const titleId = useId();
  const ids = { amount: useId(), date: useId() };
  const { run } = useRun();
  const [today] = useState(() => localDateString());
  const [step, setStep] = useState<1 | 2 | 3>(kind ? 2 : 1);
  const top = useHeldDialogTop<HTMLDivElement>(step);
  const [entries, setEntries] = useState(() => initialEntries(kind, today));
  const [message, setMessage] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const stepStart = useRef<HTMLElement | null>(null);
  const markStepStart = (node: HTMLElement | null) => {
    stepStart.current = node;
  };
  const steps = hasOwedStep(entries.kind) ? 3 : 2;
  // Held here, not in step 3, so going back to step 2 keeps the list for the dialog's life.
  const candidates = useCandidates(step === 3 && entries.secured === "LINKED");

  const change = (next: Partial<WizardEntries>) => setEntries((before) => ({ ...before, ...next }));

  // Each step starts with the focus on its first control.
  // biome-ignore lint/correctness/useExhaustiveDependencies: runs when the step changes
  useEffect(() => {
    stepStart.current?.focus();
  }, [step]);

  const next = () => {
    if (step === 1) {
      setStep(2);
      return;
    }
    const checked = checkAccount(entries);
    if (!checked.ok) {
      setMessage(checked.message);
      return;
    }
    setMessage(null);
    setStep(3);
  };

  const submit = async () => {
    const checked = checkSubmit(entries);
    if (!checked.ok) {
      setMessage(checked.message);
      return;
    }
    setMessage(null);
    const result = await run(() => createManualAccount(checked.value), "Account added", {
      busy: setSaving,
    });
    if (result.ok) onCreated();
  };

  const lastStep = step === steps;

  return (
    <Dialog labelledBy={titleId} onClose={onClose} className="max-w-lg gap-4 p-5">
      <div ref={top}>
        <h2 id={titleId} className="text-title font-semibold text-ink-primary">
          New account
        </h2>
        <p className="text-meta text-ink-muted">
          Step {step} of {steps}
        </p>
      </div>

      {step === 1 && (
        <div className="grid grid-cols-3 gap-2">
          {manualKinds.map((option) => {
            const Icon = kindIcons[option];
            const pressed = entries.kind === option;
            return (
              <button
                key={option}
                ref={pressed ? markStepStart : undefined}
                type="button"
                aria-pressed={pressed}
                onClick={() => setEntries((before) => withKind(before, option, today))}
                className={`${toggleClass(pressed)} flex flex-col items-center gap-1.5 py-3`}
              >
                <Icon aria-hidden="true" className="size-5" />
                {manualKindLabels[option]}
              </button>
            );
          })}
        </div>
      )}

      {step === 2 && (
        <div className="flex flex-col gap-3">
          <TextField
            label="Name"
            inputRef={markStepStart}
            maxLength={60}
            value={entries.name}
            onChange={(name) => change({ name })}
          />
          <div className="flex flex-col gap-1.5">
            <span className={fieldLabelClass}>How this account works</span>
            <div className="grid grid-cols-2 gap-2">
              <button
                type="button"
                aria-pressed={entries.balanceMode === "LEDGER"}
                onClick={() => change({ balanceMode: "LEDGER" })}
                className={toggleClass(entries.balanceMode === "LEDGER")}
              >
                Track transactions
              </button>
              <button
                type="button"
                aria-pressed={entries.balanceMode === "VALUATION"}
                onClick={() => change({ balanceMode: "VALUATION" })}
                className={toggleClass(entries.balanceMode === "VALUATION")}
              >
                Track a value
              </button>
            </div>
            <p className="text-label text-ink-muted">
              {entries.balanceMode === "LEDGER"
                ? "Every deposit and withdrawal you log updates the balance."
                : "You enter the current value yourself, like a house or a car."}
            </p>
          </div>
          {entries.balanceMode === "LEDGER" ? (
            <div className="grid grid-cols-2 gap-2">
              <Field label="Opening balance" htmlFor={ids.amount}>
                <MoneyInput
                  id={ids.amount}
                  value={entries.openingBalance}
                  onChange={(openingBalance) => change({ openingBalance })}
                />
              </Field>
              <Field label="Opening date" htmlFor={ids.date}>
                <DateField
                  id={ids.date}
                  value={entries.openingDate}
                  onChange={(openingDate) => change({ openingDate })}
                />
              </Field>
            </div>
          ) : (
            <div className="grid grid-cols-2 gap-2">
              <Field
                label={entries.kind === "LOAN" ? "Balance owed" : "Current value"}
                htmlFor={ids.amount}
              >
                <MoneyInput
                  id={ids.amount}
                  value={entries.value}
                  onChange={(value) => change({ value })}
                />
              </Field>
              <Field label="Value date" htmlFor={ids.date}>
                <DateField
                  id={ids.date}
                  value={entries.valueDate}
                  onChange={(valueDate) => change({ valueDate })}
                />
              </Field>
            </div>
          )}
          <DetailFields
            kind={entries.kind}
            inputs={entries.details}
            onChange={(details) => change({ details })}
          />
          {entries.kind === "LOAN" && <LiabilityFields entries={entries} onChange={change} />}
        </div>
      )}

      {step === 3 && (
        <OwedStep
          entries={entries}
          onChange={change}
          onSecured={(secured) => setEntries((before) => withSecured(before, secured, today))}
          candidates={candidates}
          securedByAsset={securedByAsset}
          manualDebts={manualDebts}
          firstControl={markStepStart}
        />
      )}

      {/* The steps that check keep the message's line open, so a failed check never pushes
          the button just pressed. */}
      {(step > 1 || message) && <p className="min-h-[1lh] text-meta text-negative">{message}</p>}
      <div className="flex items-center justify-end gap-2">
        {step > 1 && (
          <button
            type="button"
            className={`${secondaryButtonClass} mr-auto`}
            onClick={() => setStep((before) => (before === 3 ? 2 : 1))}
          >
            Back
          </button>
        )}
        <button type="button" className={ghostButtonClass} onClick={onClose}>
          Cancel
        </button>
        {lastStep ? (
          <button
            type="button"
            className={primaryButtonClass}
            disabled={saving}
            onClick={() => void submit()}
          >
            Add account
          </button>
        ) : (
          <button
            type="button"
            className={primaryButtonClass}
            {...(step === 1 ? { "data-demo": "manual-next" } : {})}
            onClick={next}
          >
            Next
          </button>
        )}
      </div>
    </Dialog>
  );
}

interface OwedStepProps {
  entries: WizardEntries;
  onChange: (change: Partial<WizardEntries>) => void;
  onSecured: (secured: SecuredChoice) => void;
  candidates: Candidates;
  securedByAsset: ReadonlyMap<string, SecuringAsset>;
  manualDebts: readonly Account[];
  firstControl: (node: HTMLButtonElement | null) => void;
}

/** Step 3: nothing owed, or the debts (bank, manual or a new loan) that secure the asset. */
function OwedStep({
  entries,
  onChange,
  onSecured,
  candidates,
  securedByAsset,
  manualDebts,
  firstControl,
}: OwedStepProps) {
  const ids = { loanBalance: useId(), loanDate: useId() };
  const linked = entries.secured === "LINKED";
  const ticked = new Set(entries.tickedDebtIds);
  const rows = candidates.items
    ? debtCandidates(candidates.items, manualDebts, null, securedByAsset)
    : [];

  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-col gap-1.5">
        <span className={fieldLabelClass}>What's owed on this?</span>
        <div className="grid grid-cols-2 gap-2">
          <button
            ref={firstControl}
            type="button"
            aria-pressed={!linked}
            onClick={() => onSecured("NONE")}
            className={toggleClass(!linked)}
          >
            Nothing, I own it outright
          </button>
          <button
            type="button"
            aria-pressed={linked}
            onClick={() => onSecured("LINKED")}
            className={toggleClass(linked)}
          >
            Something secures it
          </button>
        </div>
      </div>
      {linked && (
        <>
          {candidates.error && (
            <p className="text-meta text-negative">
              {candidates.error}{" "}
              <button type="button" className={linkClass} onClick={candidates.retry}>
                Retry
              </button>
            </p>
          )}
          {candidates.items && rows.length === 0 && (
            <p className="text-ui text-ink-muted">No debts to link.</p>
          )}
          <ul className="flex flex-col">
            {rows.map((candidate) => {
              const { account } = candidate;
              return (
                <li key={account.id}>
                  <label className="flex items-center gap-2.5 rounded-md px-2 py-1.5 hover:bg-surface-sunken">
                    <input
                      type="checkbox"
                      checked={ticked.has(account.id)}
                      onChange={() =>
                        onChange({
                          tickedDebtIds: ticked.has(account.id)
                            ? entries.tickedDebtIds.filter((id) => id !== account.id)
                            : [...entries.tickedDebtIds, account.id],
                        })
                      }
                    />
                    <DebtCandidateDetails candidate={candidate} />
                  </label>
                </li>
              );
            })}
          </ul>
          <div>
            <button
              type="button"
              className={linkClass}
              onClick={() => onChange({ loanOpen: !entries.loanOpen })}
            >
              {entries.loanOpen ? "Hide the manual loan fields" : "The lender isn't connected"}
            </button>
          </div>
          {entries.loanOpen && (
            <div className="flex flex-col gap-2">
              <TextField
                label="Loan name"
                maxLength={60}
                value={entries.loanName}
                onChange={(loanName) => onChange({ loanName })}
              />
              <div className="grid grid-cols-2 gap-2">
                <Field label="Balance owed" htmlFor={ids.loanBalance}>
                  <MoneyInput
                    id={ids.loanBalance}
                    value={entries.loanBalance}
                    onChange={(loanBalance) => onChange({ loanBalance })}
                  />
                </Field>
                <Field label="Value date" htmlFor={ids.loanDate}>
                  <DateField
                    id={ids.loanDate}
                    value={entries.loanValueDate}
                    onChange={(loanValueDate) => onChange({ loanValueDate })}
                  />
                </Field>
              </div>
              <LiabilityFields entries={entries} onChange={onChange} />
            </div>
          )}
        </>
      )}
    </div>
  );
}

type Candidates = { items: PlaidItem[] | null; error: string | null; retry: () => void };

/**
 * The bank debts, asked for the first time they are wanted and kept for the dialog's life. A
 * request once sent is never given up while the dialog is open (only a retry sends another), so
 * hiding the list and showing it again before the answer still ends with the answer shown.
 */
function useCandidates(wanted: boolean): Candidates {
  // Latched, so the load's key never changes back and drops a request still out.
  const [asked, setAsked] = useState(false);
  if (wanted && !asked) setAsked(true);
  const load = useLoad(() => (asked ? fetchItems() : Promise.resolve(null)), [asked]);
  return {
    items: load.data,
    // A retry clears the last failure's message while it is out.
    error: load.loading ? null : load.error,
    retry: load.reload,
  };
}
