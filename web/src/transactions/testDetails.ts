// A transaction record for tests, with every field filled.
import type { TransactionDetail } from "./types";

export function makeDetail(id: string, extra: Partial<TransactionDetail> = {}): TransactionDetail {
  return {
    id,
    date: "2024-01-05",
    name: `Name ${id}`,
    merchantName: `Merchant ${id}`,
    amountCents: -4_200,
    pending: false,
    accountId: "acc",
    accountName: "Checking",
    accountMask: "4821",
    accountType: "depository",
    institutionName: "Chase",
    category: "FOOD_AND_DRINK",
    userCategory: null,
    logoUrl: null,
    merchantKey: null,
    splits: [],
    origin: "PLAID",
    website: null,
    authorizedDate: null,
    authorizedDatetime: null,
    paymentChannel: null,
    categoryDetailed: null,
    pairId: null,
    pairedWith: null,
    location: null,
    counterparties: [],
    originalDescription: null,
    note: null,
    hidden: false,
    ...extra,
  };
}
