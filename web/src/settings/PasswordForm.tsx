import { Lock } from "lucide-react";
import { type FormEvent, useId, useState } from "react";
import { PasswordInput } from "../ui/PasswordInput";
import { useRun } from "../ui/useRun";
import { changePassword } from "./api";
import {
  settingsCardClass,
  settingsHeadingClass,
  settingsHintClass,
  settingsInputClass,
  settingsLabelClass,
  settingsPrimaryButtonClass,
} from "./settingsClasses";

/** Changing the password; other devices are signed out. */
export function PasswordForm() {
  const currentId = useId();
  const nextId = useId();
  const hintId = useId();
  const [current, setCurrent] = useState("");
  const [next, setNext] = useState("");
  const [showCurrent, setShowCurrent] = useState(false);
  const [showNext, setShowNext] = useState(false);
  const [busy, setBusy] = useState(false);
  const { run } = useRun();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const result = await run(() => changePassword(current, next), "Password changed", {
      busy: setBusy,
    });
    if (result.ok) {
      setCurrent("");
      setNext("");
      setShowCurrent(false);
      setShowNext(false);
    }
  };

  return (
    <section aria-labelledby={`${currentId}-heading`} className={settingsCardClass}>
      <h2 id={`${currentId}-heading`} className={settingsHeadingClass}>
        Password
      </h2>
      <form onSubmit={submit} className="mt-4 flex flex-col gap-4">
        <div className="grid grid-cols-1 gap-4 @[480px]:grid-cols-2">
          <div className="flex flex-col gap-1.5">
            <label htmlFor={currentId} className={settingsLabelClass}>
              Current password
            </label>
            <PasswordInput
              id={currentId}
              label="current password"
              visible={showCurrent}
              onToggle={() => setShowCurrent((shown) => !shown)}
              autoComplete="current-password"
              placeholder="Enter current password"
              required
              value={current}
              onChange={(event) => setCurrent(event.target.value)}
              className={settingsInputClass}
            />
          </div>
          <div className="flex flex-col gap-1.5">
            <label htmlFor={nextId} className={settingsLabelClass}>
              New password
            </label>
            <PasswordInput
              id={nextId}
              label="new password"
              visible={showNext}
              onToggle={() => setShowNext((shown) => !shown)}
              autoComplete="new-password"
              placeholder="Create a new password"
              required
              minLength={10}
              aria-describedby={hintId}
              value={next}
              onChange={(event) => setNext(event.target.value)}
              className={settingsInputClass}
            />
            <p id={hintId} className="text-meta text-ink-muted">
              Use at least 10 characters.
            </p>
          </div>
        </div>
        <p className={`flex items-center gap-1.5 ${settingsHintClass}`}>
          <Lock aria-hidden="true" size={14} />
          Changing your password signs you out on other devices.
        </p>
        <div>
          <button type="submit" disabled={busy} className={settingsPrimaryButtonClass}>
            {busy ? "Changing…" : "Change password"}
          </button>
        </div>
      </form>
    </section>
  );
}
