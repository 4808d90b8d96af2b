import { type FormEvent, useState } from "react";
import { useRun } from "../ui/useRun";
import { renameHousehold } from "./api";
import { nameChanged } from "./householdControls";
import { NameFormCard } from "./NameFormCard";

/** The owner's form for the household's name. */
export function HouseholdNameForm({
  name,
  onRenamed,
}: {
  name: string;
  onRenamed: () => Promise<void>;
}) {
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
    <NameFormCard
      heading="Household name"
      label="Household name"
      hint="This is the name everyone in your household sees."
      value={input}
      error={error}
      busy={busy}
      changed={changed}
      inputProps={{ maxLength: 60 }}
      onType={(value) => {
        setInput(value);
        setError(null);
      }}
      onSubmit={submit}
    />
  );
}
