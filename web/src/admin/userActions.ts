// The user drawer's action rows, in the order they show; the drawer draws each one alike.
import { Eye, type LucideIcon } from "lucide-react";
import type { AdminUserView } from "./types";
import type { ConfirmRequest } from "./useConfirmAsk";
import { markUnverified, resendVerification, staffUserAction, viewAsUser } from "./usersApi";

export type UserAction = {
  title: string;
  detail: string;
  label: string;
  icon?: LucideIcon;
  danger?: boolean;
  press:
    | {
        /** Sent at once; the button is off while `busy` is the drawer's busy mark. */
        busy: string;
        send: () => Promise<void>;
        success?: string;
        /** Runs after a success in place of the drawer's refresh. */
        afterwards?: () => void;
      }
    | { ask: ConfirmRequest };
};

export function userActions(
  user: AdminUserView,
  on: { viewing: () => void; removed: () => void },
): UserAction[] {
  const rows: (UserAction | false)[] = [
    {
      title: "View as user",
      detail: "Read-only for 15 minutes. Recorded in the audit log.",
      label: "View",
      icon: Eye,
      press: { busy: "view", send: () => viewAsUser(user.id), afterwards: on.viewing },
    },
    !user.emailVerified && {
      title: "Resend verification email",
      detail: `Sends a new link to ${user.email}.`,
      label: "Resend",
      press: {
        busy: "resend",
        send: () => resendVerification(user.id),
        success: "Verification email sent.",
      },
    },
    {
      title: "Revoke all sessions",
      detail: "Signs the user out on every device.",
      label: "Revoke all",
      press: {
        ask: {
          title: "Sign this user out everywhere?",
          body: `${user.email} must sign in again on every device.`,
          confirmLabel: "Revoke all",
          success: "All sessions revoked.",
          act: () => staffUserAction("revoke-user-sessions", user.id),
        },
      },
    },
    user.emailVerified && {
      title: "Mark email unverified",
      detail: "Also clears all sessions.",
      label: "Unverify",
      press: {
        ask: {
          title: "Mark this email unverified?",
          body: `${user.email} must verify the address again and is signed out.`,
          confirmLabel: "Unverify",
          success: "Email marked unverified.",
          act: () => markUnverified(user.id),
        },
      },
    },
    user.banned
      ? {
          title: "Unban user",
          detail: "Lets the user sign in again.",
          label: "Unban",
          press: {
            ask: {
              title: "Unban this user?",
              body: `${user.email} can sign in again.`,
              confirmLabel: "Unban",
              success: "User unbanned.",
              act: () => staffUserAction("unban-user", user.id),
            },
          },
        }
      : {
          title: "Ban user",
          detail: "Blocks sign-in and ends all sessions.",
          label: "Ban",
          press: {
            ask: {
              title: "Ban this user?",
              body: `${user.email} cannot sign in until you unban them.`,
              confirmLabel: "Ban",
              success: "User banned.",
              act: () => staffUserAction("ban-user", user.id),
            },
          },
        },
    {
      title: "Delete user",
      detail: "Removes the account. A sole owner's household is deleted too.",
      label: "Delete",
      danger: true,
      press: {
        ask: {
          title: "Delete this user?",
          body: "This cannot be undone. The user and, for a sole owner, the whole household and its data are deleted.",
          confirmLabel: "Delete",
          confirmText: user.email,
          success: "User deleted.",
          act: async () => {
            await staffUserAction("remove-user", user.id);
            on.removed();
          },
        },
      },
    },
  ];
  return rows.filter((row) => row !== false);
}
