import { useDebouncedLoad } from "../ui/useDebouncedLoad";
import { emailTaken } from "./api";

export const emailPattern = /.+@.+\..+/;

export const emailCheckDelayMs = 500;

/** Whether an account already uses the address, asked 500 ms after the last change. */
export function useEmailTaken(email: string): boolean {
  // A failed check never blocks sign-up; the service has the last word.
  const check = useDebouncedLoad(
    emailPattern.test(email) ? email : null,
    emailTaken,
    emailCheckDelayMs,
  );
  // An earlier answer, even for this same address, may be out of date.
  return check.current && check.value === true;
}
