import { Send } from "lucide-react";
import { type FormEvent, useId, useState } from "react";
import { errorMessage } from "../api/errors";
import { compactInputClass, fieldLabelClass, primaryButtonClass } from "../ui/classes";
import { useToast } from "../ui/toast";
import { adminCardClass } from "./AdminPage";
import { CloseButton } from "./DrawerParts";
import { inviteExpiryChoices } from "./invites";
import { sendInvite } from "./invitesApi";
import type { AdminInvite } from "./types";

export function NewInviteForm({
  onSent,
  onClose,
}: {
  onSent: (invite: AdminInvite) => void;
  onClose: () => void;
}) {
  const toast = useToast();
  const emailId = useId();
  const expiryId = useId();
  const [email, setEmail] = useState("");
  const [days, setDays] = useState<number>(inviteExpiryChoices[0]);
  const [sending, setSending] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (sending) return;
    setFailure(null);
    setSending(true);
    try {
      const invite = await sendInvite(email, days);
      setEmail("");
      toast.success(`Invite ${invite.code} sent to ${invite.email}.`);
      onSent(invite);
    } catch (error) {
      setFailure(errorMessage(error));
    } finally {
      setSending(false);
    }
  };

  return (
    <form onSubmit={(event) => void submit(event)} className={`${adminCardClass} p-4`}>
      <div className="flex items-start justify-between gap-3">
        <div>
          <h2 className="text-lead font-semibold text-ink-primary">Send an invite</h2>
          <p className="mt-0.5 text-ui text-ink-secondary">
            Creates a one-time code and emails a signup link.
          </p>
        </div>
        <CloseButton onClose={onClose} />
      </div>
      <div className="mt-4 flex flex-col gap-1.5">
        <label htmlFor={emailId} className={fieldLabelClass}>
          Email
        </label>
        <input
          id={emailId}
          type="email"
          required
          value={email}
          onChange={(event) => setEmail(event.target.value)}
          className={`${compactInputClass} w-full`}
        />
      </div>
      <div className="mt-3 flex flex-col gap-1.5">
        <label htmlFor={expiryId} className={fieldLabelClass}>
          Expires after
        </label>
        <select
          id={expiryId}
          value={days}
          onChange={(event) => setDays(Number(event.target.value))}
          className={`${compactInputClass} w-full`}
        >
          {inviteExpiryChoices.map((choice) => (
            <option key={choice} value={choice}>
              {choice} days
            </option>
          ))}
        </select>
      </div>
      {failure && (
        <p role="alert" className="mt-3 text-ui text-negative">
          {failure}
        </p>
      )}
      <button
        type="submit"
        disabled={sending}
        className={`mt-4 inline-flex items-center gap-1.5 ${primaryButtonClass}`}
      >
        <Send size={13} aria-hidden="true" />
        Send invite
      </button>
    </form>
  );
}
