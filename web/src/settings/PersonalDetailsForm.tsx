import { type FormEvent, useState } from "react";
import type { User } from "../api/session";
import { useRun } from "../ui/useRun";
import { updateName } from "./api";
import { nameChanged } from "./householdControls";
import { NameFormCard } from "./NameFormCard";

/** The display name. */
export function PersonalDetailsForm({
  user,
  onProfileChanged,
}: {
  user: User;
  onProfileChanged: () => Promise<void>;
}) {
  const [input, setInput] = useState(user.name);
  const [saved, setSaved] = useState(user.name);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const { run } = useRun();
  const changed = nameChanged(input, saved.trim());

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy || !changed) return;
    setError(null);
    const trimmed = input.trim();
    if (!trimmed) {
      setError("Name cannot be empty.");
      return;
    }
    const result = await run(
      async () => {
        await updateName(trimmed);
        await onProfileChanged();
      },
      "Name updated",
      { busy: setBusy },
    );
    if (result.ok) {
      setInput(trimmed);
      setSaved(trimmed);
    }
  };

  return (
    <NameFormCard
      heading="Personal details"
      label="Display name"
      hint="Your name, as you’d like it to appear in Talvik."
      value={input}
      error={error}
      busy={busy}
      changed={changed}
      inputProps={{ autoComplete: "nickname" }}
      onType={(value) => {
        setInput(value);
        setError(null);
      }}
      onSubmit={submit}
    />
  );
}
