// A year of the owner's older notifications, all read, so the inbox has days and pages to show.

/** @typedef {{ hoursAgo: number, kind: string, title: string, body: string, href: string | null }} HistoryItem */

const day = 24;

/** @type {HistoryItem[]} */
const recent = [
  {
    hoursAgo: 1 / 60,
    kind: "BUDGET_WARNING",
    title: "Groceries reached 80%",
    body: "$484.20 of $600.00 spent this month.",
    href: "/budgets",
  },
  {
    hoursAgo: day,
    kind: "BUDGET_EXCEEDED",
    title: "Dining out is over budget",
    body: "$262.75 of $250.00 spent this month.",
    href: "/budgets",
  },
  {
    hoursAgo: 5 * day,
    kind: "BILL_DUE",
    title: "Car insurance is due in 3 days",
    body: "Harbor Mutual · $142.00",
    href: "/recurring",
  },
  {
    hoursAgo: 6 * day,
    kind: "BANK_ATTENTION",
    title: "Ally Bank needs you to sign in again",
    body: "Reconnect to keep your savings balance current.",
    href: "/accounts",
  },
];

const monthly = [
  ["BILL_DUE", "Rent is due in 3 days", "Maple Street Rentals · $1,850.00", "/recurring"],
  ["BUDGET_WARNING", "Groceries reached 80%", "$480.00 of $600.00 spent.", "/budgets"],
  ["BILL_DUE", "Electricity bill is due in 3 days", "City Power & Light · $96.40", "/recurring"],
];

/** @type {HistoryItem[]} */
const older = [];
for (let month = 1; month <= 11; month += 1) {
  for (const [index, [kind, title, body, href]] of monthly.entries()) {
    if (index === 2 && month % 2 === 0) continue;
    older.push({ hoursAgo: (month * 30 + index * 4) * day, kind, title, body, href });
  }
}

export const ownerHistory = [...recent, ...older];
