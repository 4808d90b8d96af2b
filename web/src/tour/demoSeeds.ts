// The tour's small household: its transactions, accounts and recurring streams, as offsets from
// today so the figures built from them move with the calendar.
import type { Account } from "../accounts/types";
import { localDateString } from "../domain/dates";
import type { StreamDirection, StreamFrequency } from "../planning/types";

/** One transaction of the recent list; `offset` counts days from today (negative). */
export type DemoSeed = {
  offset: number;
  name: string;
  merchant: string;
  amountCents: number;
  category: string;
  /** A bill or pay that recurs each month and lands on the checking account. */
  monthly?: boolean;
};

/** One recurring stream; `cents` is positive whatever the direction. */
export type DemoStreamSeed = {
  id: string;
  label: string;
  direction: StreamDirection;
  frequency: StreamFrequency;
  cents: number;
  /** Days until the next charge. */
  nextOffset: number;
};

/** Today's local date, read afresh on each call. */
export function demoToday(): string {
  return localDateString(new Date());
}

export const DEMO_SEEDS: readonly DemoSeed[] = [
  { offset: -1, name: "Starbucks", merchant: "Starbucks", amountCents: -725, category: "Dining" },
  {
    offset: -2,
    name: "Whole Foods Market",
    merchant: "Whole Foods",
    amountCents: -8_420,
    category: "Groceries",
  },
  {
    offset: -3,
    name: "Blue Bottle Coffee",
    merchant: "Blue Bottle Coffee",
    amountCents: -650,
    category: "Dining",
  },
  { offset: -4, name: "Shell Gas", merchant: "Shell", amountCents: -4_890, category: "Transport" },
  {
    offset: -5,
    name: "Acme Payroll",
    merchant: "Acme Inc",
    amountCents: 320_000,
    category: "Income",
    monthly: true,
  },
  {
    offset: -6,
    name: "Netflix",
    merchant: "Netflix",
    amountCents: -1_599,
    category: "Subscriptions",
    monthly: true,
  },
  { offset: -7, name: "Chipotle", merchant: "Chipotle", amountCents: -1_235, category: "Dining" },
  { offset: -8, name: "Amazon", merchant: "Amazon", amountCents: -3_499, category: "Shopping" },
  {
    offset: -9,
    name: "La Colombe Coffee",
    merchant: "La Colombe Coffee",
    amountCents: -575,
    category: "Dining",
  },
  {
    offset: -10,
    name: "Trader Joe's",
    merchant: "Trader Joe's",
    amountCents: -6_215,
    category: "Groceries",
  },
  {
    offset: -11,
    name: "City Power & Light",
    merchant: "City Power",
    amountCents: -9_640,
    category: "Utilities",
    monthly: true,
  },
  {
    offset: -12,
    name: "Spotify",
    merchant: "Spotify",
    amountCents: -1_099,
    category: "Subscriptions",
    monthly: true,
  },
  {
    offset: -14,
    name: "Sunrise Property Rent",
    merchant: "Sunrise Property",
    amountCents: -180_000,
    category: "Housing",
    monthly: true,
  },
  {
    offset: -16,
    name: "Drip Coffee Roasters",
    merchant: "Drip Coffee Roasters",
    amountCents: -540,
    category: "Dining",
  },
  {
    offset: -19,
    name: "Acme Payroll",
    merchant: "Acme Inc",
    amountCents: 320_000,
    category: "Income",
    monthly: true,
  },
];

export const DEMO_CATEGORIES: readonly string[] = [
  "Dining",
  "Groceries",
  "Housing",
  "Income",
  "Shopping",
  "Subscriptions",
  "Transport",
  "Utilities",
];

/** The bank holding checking and savings, and the card's issuer. */
export const demoBank = "Chase";
export const demoCardIssuer = "American Express";

export const DEMO_CHECKING = {
  id: "demo-checking",
  name: "Everyday Checking",
  mask: "4821",
  type: "depository",
  subtype: "checking",
  currentCents: 482_350,
  availableCents: 478_200,
  interestRateBps: null,
} satisfies Account;

export const DEMO_SAVINGS = {
  id: "demo-savings",
  name: "High-Yield Savings",
  mask: "7710",
  type: "depository",
  subtype: "savings",
  currentCents: 1_250_000,
  availableCents: 1_250_000,
  interestRateBps: 415,
} satisfies Account;

export const DEMO_CARD = {
  id: "demo-card",
  name: "Platinum Card",
  mask: "0005",
  type: "credit",
  subtype: "credit card",
  currentCents: 68_420,
  availableCents: null,
  interestRateBps: null,
} satisfies Account;

export const DEMO_STREAMS: readonly DemoStreamSeed[] = [
  {
    id: "demo-rent",
    label: "Sunrise Property Rent",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    cents: 180_000,
    nextOffset: 16,
  },
  {
    id: "demo-payroll",
    label: "Acme Payroll",
    direction: "INFLOW",
    frequency: "BIWEEKLY",
    cents: 320_000,
    nextOffset: 9,
  },
  {
    id: "demo-power",
    label: "City Power & Light",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    cents: 9_640,
    nextOffset: 19,
  },
  {
    id: "demo-netflix",
    label: "Netflix",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    cents: 1_599,
    nextOffset: 24,
  },
  {
    id: "demo-spotify",
    label: "Spotify",
    direction: "OUTFLOW",
    frequency: "MONTHLY",
    cents: 1_099,
    nextOffset: 18,
  },
];
