import { isRecord } from "../api/answers";
import { apiUrl, authAction, authPost } from "../api/client";
import { authInit } from "../api/tokens";

/** Signs in with address and password; true when the account asks for its second step. */
export async function signInWithEmail(email: string, password: string): Promise<boolean> {
  const answer = await authPost<{ twoFactorRedirect?: boolean }>("sign-in/email", {
    email,
    password,
  });
  return answer.twoFactorRedirect === true;
}

export function verifyTwoStep(code: string, backup: boolean, trustDevice: boolean): Promise<void> {
  return authAction(backup ? "two-factor/verify-backup-code" : "two-factor/verify-totp", {
    code,
    trustDevice,
  });
}

export function signUp(account: {
  name: string;
  email: string;
  password: string;
  inviteCode: string;
}): Promise<void> {
  return authAction("sign-up/email", account);
}

export function sendVerificationEmail(email: string): Promise<void> {
  return authAction("send-verification-email", { email });
}

export function requestPasswordReset(email: string): Promise<void> {
  return authAction("request-password-reset", { email, redirectTo: "/reset" });
}

export function resetPassword(newPassword: string, token: string): Promise<void> {
  return authAction("reset-password", { newPassword, token });
}

/** Confirms an address with the link's token; false when the service refuses it. */
export async function verifyEmail(token: string): Promise<boolean> {
  const response = await window.fetch(
    apiUrl(`/api/auth/verify-email?token=${encodeURIComponent(token)}`),
    authInit(),
  );
  return response.ok;
}

/** Whether an account already uses the address; null when the service gave no answer. */
export async function emailTaken(email: string, signal?: AbortSignal): Promise<boolean | null> {
  const url = apiUrl(`/api/signup/email-status?email=${encodeURIComponent(email)}`);
  const response = await window.fetch(url, authInit({ signal }));
  if (!response.ok) return null;
  const body: unknown = await response.json();
  return isRecord(body) && body.taken === true;
}
