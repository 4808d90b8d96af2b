import { useEffect } from "react";
import { primaryButtonClass } from "../ui/classes";

export const appReturnAddress = "talvik://plaid/complete";

/** Where the hosted bank link sends a browser at its end: back into the app. */
export function PlaidCompletePage() {
  useEffect(() => {
    window.location.assign(appReturnAddress);
  }, []);
  return (
    <main className="flex min-h-screen items-center justify-center bg-surface px-6">
      <div className="w-full max-w-sm text-center">
        <h1 className="text-heading font-medium text-ink-primary">Bank connected</h1>
        <p className="mt-2 text-body-lg text-ink-secondary">
          You can close this tab and return to Talvik.
        </p>
        <a href={appReturnAddress} className={`${primaryButtonClass} mt-5 inline-flex`}>
          Return to Talvik
        </a>
      </div>
    </main>
  );
}
