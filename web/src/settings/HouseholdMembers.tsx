import { UserPlus } from "lucide-react";
import { type FormEvent, useId, useState } from "react";
import { Link } from "react-router";
import { errorMessage } from "../api/errors";
import { useHousehold } from "../household/HouseholdProvider";
import type { HouseholdMember, HouseholdRole } from "../household/household";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Select } from "../ui/Select";
import { useHeldPlace } from "../ui/useHeldPlace";
import { changeMemberRole, removeMember, revokeInvite, sendInvite, transferOwnership } from "./api";
import { FormError } from "./FormError";
import { chosenCandidate, toggledRole, transferCandidates } from "./householdControls";
import { InviteRow } from "./InviteRow";
import { MemberRow } from "./MemberRow";
import {
  settingsCardClass,
  settingsHeadingClass,
  settingsHintClass,
  settingsInputClass,
  settingsLabelClass,
  settingsPrimaryButtonClass,
  settingsSecondaryButtonClass,
} from "./settingsClasses";

const accessLevels = [
  { value: "VIEWER", label: "View only" },
  { value: "MEMBER", label: "Can edit" },
] as const satisfies readonly { value: HouseholdRole; label: string }[];

type Pending = { title: string; body: string; confirmLabel: string; action: () => Promise<void> };

/** Who belongs to the household and who is invited; the owner's controls over both. */
export function HouseholdMembers({ isAdmin }: { isAdmin: boolean }) {
  const { data: household, error: loadError, loading, reload } = useHousehold();
  const inviteId = useId();
  const [email, setEmail] = useState("");
  const [level, setLevel] = useState<HouseholdRole>("VIEWER");
  const [pickedOwner, setPickedOwner] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [pending, setPending] = useState<Pending | null>(null);
  // A revoked invite's row keeps its place while the pointer rests there (also across the
  // reload's "Loading…"), so a second press does not revoke the invite that would move up.
  const inviteRows = useHeldPlace(household?.invites ?? [], (invite) => invite.id);

  /** Every action of the card: no toasts, the household reloaded on success. */
  const act = async (action: () => Promise<void>): Promise<boolean> => {
    setError(null);
    setBusy(true);
    try {
      await action();
      await reload();
      return true;
    } catch (caught) {
      setError(errorMessage(caught));
      return false;
    } finally {
      setBusy(false);
    }
  };

  const heading = <h2 className={settingsHeadingClass}>Household</h2>;
  if (loading || !household) {
    return (
      <section className={settingsCardClass}>
        {heading}
        {loading ? (
          <p className={`mt-2 ${settingsHintClass}`}>Loading the household…</p>
        ) : (
          <p role="alert" className="mt-2 text-sm text-negative">
            {loadError ?? "No household found."}
          </p>
        )}
      </section>
    );
  }

  const owner = household.viewerRole === "OWNER";
  const others = household.members.filter((m) => m.userId !== household.viewerUserId);
  const candidates = transferCandidates(household);
  const chosen = chosenCandidate(candidates, pickedOwner);

  const confirmRemove = (member: HouseholdMember) =>
    setPending({
      title: `Remove ${member.name}?`,
      body: "Their access ends now. Their account stays, and the household keeps everything they added.",
      confirmLabel: "Remove",
      action: () => removeMember(member.userId),
    });

  const confirmTransfer = (member: HouseholdMember) =>
    setPending({
      title: "Transfer ownership?",
      body: `${member.name} becomes the owner and you move to edit access. You cannot undo this yourself.`,
      confirmLabel: "Transfer ownership",
      action: () => transferOwnership(member.userId),
    });

  const invite = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    if (await act(() => sendInvite(email.trim(), level))) setEmail("");
  };

  return (
    <section className={settingsCardClass}>
      <div className="flex items-center justify-between gap-3">
        {heading}
        {isAdmin && (
          <Link
            to={`/admin/households?id=${encodeURIComponent(household.householdId)}`}
            className="text-meta font-medium text-accent hover:underline"
          >
            Open in admin
          </Link>
        )}
      </div>
      <p className={`mt-1 ${settingsHintClass}`}>
        Everyone in the household sees the same accounts, transactions, and budgets.
      </p>

      <ul className="mt-3 divide-y divide-border-hairline">
        {household.members.map((member) => (
          <MemberRow
            key={member.userId}
            member={member}
            you={member.userId === household.viewerUserId}
          >
            {owner && member.userId !== household.viewerUserId && (
              <div className="flex gap-2">
                <button
                  type="button"
                  disabled={busy}
                  onClick={() =>
                    void act(() => changeMemberRole(member.userId, toggledRole(member.role)))
                  }
                  className={settingsSecondaryButtonClass}
                >
                  Change
                </button>
                <button
                  type="button"
                  disabled={busy}
                  onClick={() => confirmRemove(member)}
                  className={settingsSecondaryButtonClass}
                >
                  Remove
                </button>
              </div>
            )}
          </MemberRow>
        ))}
        {inviteRows.rows.map((row) => (
          <InviteRow key={row.key} invite={row.item} place={inviteRows.placeProps(row)}>
            {owner && (
              <button
                type="button"
                disabled={busy}
                onClick={(event) => {
                  inviteRows.hold(row.key, event);
                  void act(() => revokeInvite(row.item.id));
                }}
                className={settingsSecondaryButtonClass}
              >
                Revoke
              </button>
            )}
          </InviteRow>
        ))}
      </ul>

      {owner && others.length > 0 && (
        <p className={`mt-2 ${settingsHintClass}`}>
          Removing someone ends their access. Their account stays, and the household keeps
          everything they added.
        </p>
      )}

      {owner && chosen && (
        <div className="mt-4 flex flex-col gap-2 border-t border-border-hairline pt-4">
          <span className={settingsLabelClass}>Transfer ownership</span>
          <p className={settingsHintClass}>
            Makes {chosen.name} the owner and moves you to edit access. You cannot undo this
            yourself.
          </p>
          <div className="flex flex-wrap items-center gap-2">
            {candidates.length >= 2 && (
              <Select
                label="New owner"
                value={chosen.userId}
                options={candidates.map((member) => ({ value: member.userId, label: member.name }))}
                onChange={setPickedOwner}
                disabled={busy}
                className="h-9"
              />
            )}
            <button
              type="button"
              disabled={busy}
              onClick={() => confirmTransfer(chosen)}
              className={settingsSecondaryButtonClass}
            >
              Transfer…
            </button>
          </div>
        </div>
      )}

      {owner && (
        <form
          onSubmit={invite}
          className="mt-4 flex flex-col gap-2 border-t border-border-hairline pt-4"
        >
          <label htmlFor={inviteId} className={settingsLabelClass}>
            Invite someone
          </label>
          <div className="flex flex-wrap gap-2">
            <input
              id={inviteId}
              type="email"
              autoComplete="email"
              required
              placeholder="partner@example.com"
              value={email}
              disabled={busy}
              onChange={(event) => setEmail(event.target.value)}
              className={`${settingsInputClass} flex-1 basis-56`}
            />
            <Select
              label="Access level"
              value={level}
              options={accessLevels}
              onChange={setLevel}
              disabled={busy}
              className="h-11"
            />
            <button type="submit" disabled={busy} className={settingsPrimaryButtonClass}>
              <UserPlus aria-hidden="true" size={15} />
              {busy ? "Sending…" : "Send invite"}
            </button>
          </div>
        </form>
      )}

      {error && (
        <div className="mt-3">
          <FormError error={error} />
        </div>
      )}

      {pending && (
        <ConfirmDialog
          title={pending.title}
          body={pending.body}
          confirmLabel={pending.confirmLabel}
          busy={busy}
          onCancel={() => setPending(null)}
          onConfirm={() => {
            const { action } = pending;
            setPending(null);
            void act(action);
          }}
        />
      )}
    </section>
  );
}
