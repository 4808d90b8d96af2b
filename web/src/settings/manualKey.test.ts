import { expect, test } from "vitest";
import { manualKey } from "./manualKey";

test.each([
  ["the first parameter", "otpauth://totp/Talvik:a@b.c?secret=ABC234&issuer=Talvik", "ABC234"],
  ["a later parameter", "otpauth://totp/T:a?issuer=Talvik&secret=XYZ&digits=6", "XYZ"],
  ["the last parameter", "otpauth://totp/T:a?issuer=Talvik&secret=XYZ", "XYZ"],
  ["no secret", "otpauth://totp/T:a?issuer=Talvik", null],
  ["only a look-alike name", "otpauth://totp/T:a?xsecret=NOPE", null],
  ["a look-alike before the real one", "otpauth://totp/T:a?xsecret=NOPE&secret=YES", "YES"],
  ["an empty secret", "otpauth://totp/T:a?secret=&issuer=T", null],
  ["percent text, kept as written", "otpauth://totp/T:a?secret=AB%3DCD", "AB%3DCD"],
])("%s", (_case, uri, key) => {
  expect(manualKey(uri)).toBe(key);
});
