import { Eye } from "lucide-react";
import { useState } from "react";
import { adminAuthAction } from "../../api/client";
import { errorMessage } from "../../api/errors";
import type { User } from "../../api/session";

/** While staff act as a user: who they are viewing, and the way back. */
export function ImpersonationBanner({ user }: { user: User }) {
  const [failure, setFailure] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const stop = async () => {
    setBusy(true);
    setFailure(null);
    try {
      // The answer brings back the staff member's own session.
      await adminAuthAction("stop-impersonating", {});
      window.location.assign(`/admin/users?id=${encodeURIComponent(user.id)}`);
    } catch (error) {
      setFailure(errorMessage(error));
      setBusy(false);
    }
  };
  return (
    <div
      role="status"
      className="fixed bottom-4 left-1/2 z-[60] flex -translate-x-1/2 items-center gap-2 rounded-full bg-ink-primary px-4 py-2 text-body text-surface shadow-popover"
    >
      <Eye size={15} strokeWidth={1.8} aria-hidden="true" className="shrink-0" />
      <span>
        Viewing as {user.email} · read-only{failure ? ` · ${failure}` : ""}
      </span>
      <button
        type="button"
        disabled={busy}
        onClick={stop}
        className="ml-1 font-semibold underline underline-offset-2 disabled:opacity-60"
      >
        Stop
      </button>
    </div>
  );
}
