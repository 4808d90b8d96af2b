import { expect, test } from "vitest";
import { detailRows } from "./AccountRow";
import type { Account } from "./types";

const account = (type: string, currentCents: number, availableCents: number | null): Account => ({
  id: "a",
  name: "Account",
  type,
  subtype: null,
  mask: null,
  currentCents,
  availableCents,
  interestRateBps: null,
});

test.each([
  ["credit", 50_000, 150_000, [["Available Credit", "$1,500.00"]]],
  ["loan", 50_000, 0, [["Available Credit", "$0.00"]]],
  [
    "depository",
    100_000,
    80_000,
    [
      ["Available", "$800.00"],
      ["Pending Hold", "$200.00"],
    ],
  ],
  ["investment", 100_000, 100_000, [["Available", "$1,000.00"]]],
  ["depository", 100_000, null, []],
] as const)(
  "a %s account with %i cents, %j available, shows %j",
  (type, current, available, rows) => {
    expect(detailRows(account(type, current, available)).slice(1)).toEqual(rows);
  },
);
