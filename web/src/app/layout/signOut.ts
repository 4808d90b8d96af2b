// Signing out of this machine.
import { apiFetch } from "../../api/client";
import { authInit, clearSessionToken } from "../../api/tokens";

// A service that hangs must not hold the user in the app.
const signOutTimeoutMs = 8_000;

/**
 * Tells the service, then forgets the session here whatever the service answered, also when
 * it could not be reached: choosing "Sign out" never leaves the user signed in on this machine.
 */
export async function signOut(onSignedOut: () => Promise<void>): Promise<void> {
  try {
    await apiFetch("/api/auth/sign-out", authInit({ method: "POST" }), signOutTimeoutMs);
  } catch {
    // the service ends the session on its own when it expires
  }
  // The page learns it is signed out as the token goes, not after the keychain has answered.
  const cleared = clearSessionToken();
  await Promise.all([cleared, onSignedOut()]);
}
