// The service calls of the profile and household settings.

import { isRecord, listOf, textOrNull } from "../api/answers";
import { apiUrl, authAction, authPost, jsonRequest } from "../api/client";
import { authInit } from "../api/tokens";
import type { HouseholdRole } from "../household/household";
import type { Crop } from "../ui/cropSquare";
import { pictureSizeError } from "./pictureRules";

/* ---------- household ---------- */

const householdPath = "/api/household";

/** Renames the household; the name the service answers, or null when its answer has none. */
export async function renameHousehold(name: string): Promise<string | null> {
  const answer = await jsonRequest(householdPath, "PATCH", { name });
  return isRecord(answer) ? textOrNull(answer.name) : null;
}

export async function changeMemberRole(userId: string, role: HouseholdRole): Promise<void> {
  await jsonRequest(`${householdPath}/members/${encodeURIComponent(userId)}`, "PATCH", { role });
}

export async function removeMember(userId: string): Promise<void> {
  await jsonRequest(`${householdPath}/members/${encodeURIComponent(userId)}`, "DELETE");
}

export async function revokeInvite(id: string): Promise<void> {
  await jsonRequest(`${householdPath}/invites/${encodeURIComponent(id)}`, "DELETE");
}

export async function transferOwnership(userId: string): Promise<void> {
  await jsonRequest(`${householdPath}/transfer`, "POST", { userId });
}

export async function sendInvite(email: string, role: HouseholdRole): Promise<void> {
  await jsonRequest(`${householdPath}/invites`, "POST", { email, role });
}

/* ---------- profile and sign-in ---------- */

export function updateName(name: string): Promise<void> {
  return authAction("update-user", { name });
}

export function changePassword(currentPassword: string, newPassword: string): Promise<void> {
  return authAction("change-password", { currentPassword, newPassword, revokeOtherSessions: true });
}

export type TwoFactorSetup = { totpURI: string; backupCodes: string[] };

/** Starts a set-up; the secret it answers lives only in the caller's memory. */
export async function enableTwoFactor(password: string): Promise<TwoFactorSetup> {
  const answer = await authPost<unknown>("two-factor/enable", { password });
  const record = isRecord(answer) ? answer : {};
  return {
    totpURI: textOrNull(record.totpURI) ?? "",
    backupCodes: listOf(record.backupCodes, textOrNull),
  };
}

export function verifyTotp(code: string): Promise<void> {
  return authAction("two-factor/verify-totp", { code });
}

export function disableTwoFactor(password: string): Promise<void> {
  return authAction("two-factor/disable", { password });
}

/* ---------- profile picture ---------- */

export const pictureSaveFailed = "Your picture could not be saved. Please try again.";

async function refusalText(response: Response): Promise<string> {
  if (response.status === 413) return pictureSizeError;
  try {
    const body: unknown = JSON.parse(await response.text());
    if (isRecord(body) && typeof body.message === "string" && body.message) return body.message;
  } catch {
    // a body that is not JSON has no message
  }
  return pictureSaveFailed;
}

/** Stores the chosen file with its framing, or removes the picture when `file` is null. */
export async function saveProfilePicture(
  file: File | null,
  crop: Crop,
): Promise<{ image: string | null }> {
  const init: RequestInit = { method: file ? "POST" : "DELETE" };
  if (file) {
    const form = new FormData();
    form.append("picture", file, file.name);
    form.append("crop", JSON.stringify({ x: crop.x, y: crop.y, zoom: crop.zoom }));
    init.body = form;
  }
  // No time-out: an upload given up on the client may still be stored by the service, and the
  // member would be told it failed.
  const response = await window.fetch(apiUrl("/api/profile/picture"), authInit(init));
  if (!response.ok) throw new Error(await refusalText(response));
  const body: unknown = await response.json().catch(() => null);
  return { image: isRecord(body) ? textOrNull(body.image) : null };
}
