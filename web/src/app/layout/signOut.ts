// Signing out of this machine.
import { apiUrl } from "../../api/client";
import { authInit, clearSessionToken } from "../../api/tokens";

// A service that hangs must not hold the user in the app.
const signOutTimeoutMs = 8_000;

/**
 * Tells the service, then forgets the session here whatever the service answered, also when
 * it could not be reached: choosing "Sign out" never leaves the user signed in on this machine.
 * The request goes past the client's offline flag: a sign-out through an outage must not leave
 * the app marked offline, probing the service behind the sign-in page.
 */
export async function signOut(onSignedOut: () => Promise<void>): Promise<void> {
  const timeout = new AbortController();
  const timer = setTimeout(() => timeout.abort(), signOutTimeoutMs);
  try {
    // Looked up at each call: the product tour swaps the page's fetch while it runs.
    await window.fetch(
      apiUrl("/api/auth/sign-out"),
      authInit({ method: "POST", signal: timeout.signal }),
    );
  } catch {
    // the service ends the session on its own when it expires
  } finally {
    clearTimeout(timer);
  }
  // The page learns it is signed out as the token goes, not after the keychain has answered.
  const cleared = clearSessionToken();
  await Promise.all([cleared, onSignedOut()]);
}
