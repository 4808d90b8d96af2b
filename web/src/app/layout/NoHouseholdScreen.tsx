import { House } from "lucide-react";
import { useState } from "react";
import { ghostButtonClass } from "../../ui/classes";
import { WindowFrame } from "../WindowFrame";

/** Shown in place of the application to a user who belongs to no household. */
export function NoHouseholdScreen({ onSignOut }: { onSignOut: () => Promise<void> }) {
  const [busy, setBusy] = useState(false);
  return (
    <WindowFrame>
      <main className="flex min-h-screen flex-col items-center justify-center gap-4 bg-surface px-6 text-center">
        <span className="flex size-14 items-center justify-center rounded-full bg-accent-soft text-accent">
          <House size={24} strokeWidth={1.8} aria-hidden="true" />
        </span>
        <h1 className="text-heading-sm font-semibold text-ink-primary">
          This account is not in a household
        </h1>
        <p className="max-w-md text-body leading-relaxed text-ink-secondary">
          Talvik keeps your accounts, transactions, and budgets in a household. Ask the person who
          invited you to send a new invite, then sign up again with the link in the email.
        </p>
        <button
          type="button"
          disabled={busy}
          onClick={async () => {
            setBusy(true);
            try {
              await onSignOut();
            } finally {
              setBusy(false);
            }
          }}
          className={ghostButtonClass}
        >
          Sign out
        </button>
      </main>
    </WindowFrame>
  );
}
