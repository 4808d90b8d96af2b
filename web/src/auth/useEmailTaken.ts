import { useEffect, useState } from "react";
import { emailTaken } from "./api";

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
        const isTaken = await emailTaken(email, controller.signal);
        if (isTaken !== null) setTaken({ email, taken: isTaken });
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
