// Bank connections and accounts for tests: a full record, a case naming only what it is about.
import type { Account, PlaidItem } from "./types";

export function testAccount(fields: Partial<Account> & { id: string }): Account {
  return {
    name: fields.id,
    type: "depository",
    subtype: null,
    mask: null,
    currentCents: 0,
    availableCents: null,
    interestRateBps: null,
    ...fields,
  };
}

export function testItem(fields: Partial<PlaidItem> & { id: string }): PlaidItem {
  return {
    institutionName: fields.id,
    status: "ACTIVE",
    newAccountsAvailable: false,
    consentExpiresAt: null,
    accountCount: fields.accounts?.length ?? 0,
    lastSyncedAt: null,
    accounts: [],
    ...fields,
  };
}
