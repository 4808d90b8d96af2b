import { expect, test } from "vitest";
import {
  initialTwoFactorFlow,
  type TwoFactorEvent,
  type TwoFactorFlow,
  twoFactorFlow,
} from "./twoFactorFlow";

const setup = { totpURI: "otpauth://totp/x?secret=S", backupCodes: ["A-1", "B-2"] };
const flow = (fields: Partial<TwoFactorFlow>): TwoFactorFlow => ({
  ...initialTwoFactorFlow,
  ...fields,
});
const showingQr = flow({ mode: "setup", code: "12", ...setup, error: "Bad code" });

test.each<[string, TwoFactorFlow, TwoFactorEvent, Partial<TwoFactorFlow>]>([
  [
    "leaving for rest forgets the secret, the codes and the copied mark",
    flow({ mode: "codes", ...setup, copied: true, error: "x" }),
    { type: "go", mode: "idle" },
    initialTwoFactorFlow,
  ],
  [
    "opening a password step clears the password and the message",
    flow({ password: "old", error: "Invalid password" }),
    { type: "go", mode: "disable" },
    { mode: "disable", password: "", error: null },
  ],
  [
    "a started set-up shows the QR code and forgets the password",
    flow({ mode: "enable", password: "pw" }),
    { type: "started", setup },
    { mode: "setup", password: "", ...setup },
  ],
  [
    "a refused step keeps what was typed and says why",
    flow({ mode: "enable", password: "pw" }),
    { type: "failed", error: "Invalid password" },
    { mode: "enable", password: "pw", error: "Invalid password" },
  ],
  [
    "a verified code leaves only the backup codes",
    showingQr,
    { type: "verified", backupCodes: setup.backupCodes },
    { mode: "codes", code: "", totpURI: "", backupCodes: setup.backupCodes },
  ],
  [
    "a code verified after the set-up was cancelled still shows its codes",
    flow({ mode: "enable", password: "pw", error: "x" }),
    { type: "verified", backupCodes: setup.backupCodes },
    { mode: "codes", password: "", error: null, totpURI: "", backupCodes: setup.backupCodes },
  ],
  [
    "turned on while the QR code shows: on to the codes without the secret",
    showingQr,
    { type: "turnedOn" },
    { mode: "codes", code: "", totpURI: "", backupCodes: setup.backupCodes },
  ],
  [
    "turned on in another view changes nothing",
    flow({ mode: "disable", password: "pw" }),
    { type: "turnedOn" },
    { mode: "disable", password: "pw" },
  ],
])("%s", (_name, from, event, expected) => {
  expect(twoFactorFlow(from, event)).toMatchObject(expected);
});
