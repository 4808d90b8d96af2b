import { expect, test } from "vitest";
import { stubDefaultLocale } from "../test/locales";
import { compareText } from "./textOrder";

test.each([
  ["en-US", "Ärzte", "Zoo", -1],
  ["sv-SE", "Ärzte", "Zoo", 1],
  ["en-US", "Aalborg", "Bank", -1],
  ["da-DK", "Aalborg", "Bank", 1],
  ["en-US", "apple", "Banana", -1],
])("in the default locale %s, %j against %j is %d", (locale, a, b, sign) => {
  stubDefaultLocale(locale);
  expect(Math.sign(compareText(a, b))).toBe(sign);
});
