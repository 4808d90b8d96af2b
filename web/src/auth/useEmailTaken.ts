import { useEffect, useState } from "react";
import { apiUrl } from "../api/client";
import { authInit } from "../api/tokens";

export const emailPattern = /.+@.+\..+/;

const unknown = { email: "", taken: false };

/** Whether an account already uses the address, asked 500 ms after the last change. */
export function useEmailTaken(email: string): boolean {
  const [taken, setTaken] = useState(unknown);
  useEffect(() => {
    // An earlier answer for this same address may be out of date.
    setTaken(unknown);
    if (!emailPattern.test(email)) return;
    const controller = new AbortController();
    const timer = setTimeout(async () => {
      try {
        const url = apiUrl(`/api/signup/email-status?email=${encodeURIComponent(email)}`);
        const response = await window.fetch(url, authInit({ signal: controller.signal }));
        if (!response.ok) return;
        const body: unknown = await response.json();
        const isTaken =
          typeof body === "object" && body !== null && "taken" in body && body.taken === true;
        setTaken({ email, taken: isTaken });
      } catch {
        // a failed check never blocks sign-up; the service has the last word
      }
    }, 500);
    return () => {
      clearTimeout(timer);
      controller.abort();
    };
  }, [email]);
  return taken.email === email && taken.taken;
}
