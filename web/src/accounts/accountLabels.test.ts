import { describe, expect, test } from "vitest";
import { accountIconName, accountTypeLabel, subtypeLabel } from "./accountLabels";

describe("account labels and icons", () => {
  test.each([
    ["loan", "Home_Equity", "Home Equity", "Loan · Home Equity", "house"],
    ["depository", "paypal", "PayPal", "Cash · PayPal", "wallet"],
    ["credit", "paypal", "PayPal", "Credit · PayPal", "credit-card"],
    ["depository", "checking", "Checking", "Cash · Checking", "wallet"],
    ["investment", "roth-ira", "Roth IRA", "Investment · Roth IRA", "chart-line"],
    ["brokerage", null, "Investment", "Investment", "chart-line"],
    ["other", null, "Other", "Other", "building-2"],
    ["crypto_exchange", null, "Crypto Exchange", "Crypto Exchange", "building-2"],
    ["depository", "  CASH__management ", "Cash Management", "Cash · Cash Management", "landmark"],
    ["credit", "gift card", "Gift Card", "Credit · Gift Card", "credit-card"],
    // Codes named like what every plain object has are words like any other.
    ["constructor", null, "Constructor", "Constructor", "building-2"],
    ["toString", "constructor", "Constructor", "Tostring · Constructor", "building-2"],
    ["__proto__", "valueOf", "Valueof", "Proto · Valueof", "building-2"],
    ["depository", "Constructor", "Constructor", "Cash · Constructor", "banknote"],
  ])("%s / %s", (type, subtype, sub, full, icon) => {
    const account = { type, subtype };
    expect(subtypeLabel(account)).toBe(sub);
    expect(accountTypeLabel(account)).toBe(full);
    expect(accountIconName(account)).toBe(icon);
  });
});
