import { type FormEvent, useId, useState } from "react";
import { useRun } from "../ui/useRun";
import { renameHousehold } from "./api";
import { FormError } from "./FormError";
import { nameChanged } from "./householdControls";
import {
  settingsCardClass,
  settingsHintClass,
  settingsInputClass,
  settingsLabelClass,
  settingsPrimaryButtonClass,
} from "./settingsClasses";

/** The owner's form for the household's name. */
export function HouseholdNameForm({
  name,
  onRenamed,
}: {
  name: string;
  onRenamed: () => Promise<void>;
}) {
  const headingId = useId();
  const inputId = useId();
  const [input, setInput] = useState(name);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const { run } = useRun();
  const changed = nameChanged(input, name);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy || !changed) return;
    setError(null);
    const trimmed = input.trim();
    if (!trimmed) {
      setError("Household name cannot be empty.");
      return;
    }
    await run(
      async () => {
        // An answer without a name keeps the name that was sent.
        setInput((await renameHousehold(trimmed)) ?? trimmed);
        await onRenamed();
      },
      "Household renamed",
      { busy: setBusy },
    );
  };

  return (
    <section aria-labelledby={headingId} className={settingsCardClass}>
      <h2 id={headingId} className="sr-only">
        Household name
      </h2>
      <form onSubmit={submit} noValidate className="flex flex-col gap-2">
        <label htmlFor={inputId} className={settingsLabelClass}>
          Household name
        </label>
        <div className="flex gap-2">
          <input
            id={inputId}
            value={input}
            maxLength={60}
            aria-invalid={error ? true : undefined}
            disabled={busy}
            onChange={(event) => {
              setInput(event.target.value);
              setError(null);
            }}
            className={settingsInputClass}
          />
          <button
            type="submit"
            disabled={busy || !changed}
            className={`${settingsPrimaryButtonClass} shrink-0`}
          >
            {busy ? "Saving…" : "Save name"}
          </button>
        </div>
        <p className={settingsHintClass}>This is the name everyone in your household sees.</p>
        <FormError error={error} />
      </form>
    </section>
  );
}
