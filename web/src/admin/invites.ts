// Texts and rules of the overview, invites and waiting-list pages.
import { helpAddress } from "../config";
import { adminDate, adminDaysSince, plural } from "./adminFormats";
import type { AdminInvite, InviteFunnelCounts, WaitlistInviteResult } from "./types";

export const inviteExpiryChoices = [7, 14, 30] as const;
export const waitlistBatchSize = 10;

/**
 * The link an invitee opens. It leads to the product's web site, not this window's origin:
 * the desktop app's own origin means nothing to someone who does not have it yet.
 */
export function inviteLink(code: string, webOrigin: string = helpAddress): string {
  return `${webOrigin.replace(/\/+$/, "")}/signup?invite=${encodeURIComponent(code)}`;
}

export function inviteExpiryText(
  invite: Pick<AdminInvite, "status" | "usedAt" | "expiresAt">,
): string {
  if (invite.usedAt) return `Used ${adminDate(invite.usedAt)}`;
  if (invite.status === "pending") return `Expires ${adminDate(invite.expiresAt)}`;
  return adminDate(invite.expiresAt);
}

export function inviteTypeText(invite: Pick<AdminInvite, "kind" | "role">): string {
  return invite.kind === "signup" ? "Signup" : `Household · ${invite.role.toLowerCase()}`;
}

export const funnelOrder = ["accepted", "pending", "expired", "revoked"] as const;

export function funnelTotal(funnel: InviteFunnelCounts): number {
  return funnelOrder.reduce((sum, key) => sum + funnel[key], 0);
}

export function funnelSummary(funnel: InviteFunnelCounts): string {
  return `${funnelTotal(funnel)} sent · last 30 days`;
}

export function expiringInvitesText(count: number): string {
  return `${plural(count, "invite")} expire in 24 hours`;
}

export function daysText(iso: string | null | undefined, now: Date = new Date()): string {
  return `${adminDaysSince(iso, now)} days`;
}

export type Report = { tone: "success" | "error"; text: string };

/** What an invite from the waiting list tells the admin. */
export function waitlistReport(result: WaitlistInviteResult): Report[] {
  const reports: Report[] = [];
  if (result.invited !== 0) reports.push({ tone: "success", text: `Invited ${result.invited}.` });
  if (result.failed.length > 0) {
    reports.push({ tone: "error", text: `Could not invite: ${result.failed.join(", ")}` });
  }
  if (reports.length === 0) reports.push({ tone: "success", text: "No one was invited." });
  return reports;
}
