// The 14 steps of the product tour, in order. Selectors name markers the pages carry for it
// (`data-tour`, `data-demo`, and a few labels); a page that drops one loses that highlight or
// that demonstration, nothing else.
import type { DemoAction, DemoScript, TourStep } from "./types";

const addAccountButton = '[data-tour="add-account"] button[aria-haspopup="menu"]';
const activitySearch = '[aria-label="Search recent activity"]';
const transactionSearch = '[aria-label="Search transactions"]';
const recurringSearch = '[aria-label="Search recurring streams"]';
const reportMonth = (n: number) => `[aria-label="Report months"] button:nth-of-type(${n})`;

// A click serves in a script and in a clean-up alike.
const click = (target: string) => ({ kind: "click", target }) as const;
const pause = (ms: number): DemoAction => ({ kind: "pause", ms });

/** Types into a search box and lets the filtered list show; the clean-up empties the box. */
function searchDemo(target: string, text: string, ms: number): DemoScript {
  return {
    script: [{ kind: "type", target, text }, pause(ms)],
    cleanup: [{ kind: "clear", target }],
  };
}

export const tourSteps: readonly TourStep[] = [
  {
    route: "/",
    title: "Welcome to Talvik",
    body: "Talvik keeps your accounts, spending, and budgets in one place. This short tour shows you around — it takes under a minute.",
  },
  {
    route: "/",
    anchor: "net-worth",
    title: "Your net worth",
    body: "The dashboard opens with your net worth: assets minus debts across every connected and manual account. Switch the range to see more history.",
    demo: {
      script: [click('[data-demo="range-1y"]'), pause(1_500)],
      cleanup: [click('[data-demo="range-1m"]')],
    },
  },
  {
    route: "/",
    anchor: "activity",
    title: "Recent activity",
    body: "Your latest transactions land here. Use the search box to filter them without leaving the dashboard.",
    demo: searchDemo(activitySearch, "coffee", 1_800),
  },
  {
    route: "/",
    anchor: "insights",
    title: "Monthly insights",
    body: "This panel tracks upcoming commitments, your spending pace for the month, and a summary of your accounts.",
  },
  {
    route: "/accounts",
    anchor: "accounts",
    title: "Connect your bank",
    body: "Add accounts here — link a bank securely through Plaid, or track cash and other assets with a manual account.",
    demo: {
      script: [
        click(addAccountButton),
        pause(600),
        click('[role="menu"] [role="menuitem"]:nth-of-type(2)'),
        pause(700),
        click('[role="dialog"] button[aria-pressed="false"]'),
        pause(500),
        click('[data-demo="manual-next"]'),
        pause(400),
        { kind: "type", target: '[role="dialog"] input', text: "Cash wallet" },
        pause(1_500),
      ],
      cleanup: [{ kind: "escape", target: addAccountButton }],
    },
  },
  {
    route: "/transactions",
    anchor: "transactions",
    title: "Transactions",
    body: "Every transaction lives here. Search by merchant, category, account, or note, and recategorize anything.",
    demo: searchDemo(transactionSearch, "coffee", 1_800),
  },
  {
    route: "/budgets",
    anchor: "budgets",
    title: "Budgets",
    body: "Set monthly limits per category and watch how you track against them. Step back to compare with earlier months.",
    demo: {
      script: [click('[aria-label="Previous month"]'), pause(1_800)],
      cleanup: [click('[data-demo="current-month"]')],
    },
  },
  {
    route: "/savings",
    anchor: "savings",
    title: "Savings goals",
    body: "Create goals for the things you save toward and follow your progress month over month.",
    demo: {
      script: [click('[data-demo="add-goal"]'), pause(1_800)],
      cleanup: [{ kind: "escape", target: '[data-demo="add-goal"]' }],
    },
  },
  {
    route: "/debts",
    anchor: "debts",
    title: "Debts",
    body: "Track what you owe and build a payoff plan. Compare strategies to see which clears your debt sooner.",
    demo: {
      script: [
        click('[data-demo="strategy-SNOWBALL"]'),
        pause(1_800),
        click('[data-demo="strategy-AVALANCHE"]'),
        pause(600),
      ],
      cleanup: [click('[data-demo="strategy-AVALANCHE"]')],
    },
  },
  {
    route: "/rules",
    anchor: "rules",
    title: "Categories & rules",
    body: "Organize spending with your own categories, and create rules so future transactions sort themselves.",
    demo: {
      script: [click('[aria-label="Categories"] button'), pause(1_800)],
    },
  },
  {
    route: "/recurring",
    anchor: "recurring",
    title: "Recurring",
    body: "Talvik detects subscriptions and bills that repeat, so you can see what’s due before it hits.",
    demo: searchDemo(recurringSearch, "net", 1_600),
  },
  {
    route: "/reports",
    anchor: "reports",
    title: "Reports",
    body: "Every month becomes a full report: cash flow, category trends, and account changes, ready to export as a PDF.",
    demo: {
      script: [click(reportMonth(2)), pause(1_800), click(reportMonth(1)), pause(600)],
      cleanup: [click(reportMonth(1))],
    },
  },
  {
    route: "/reports",
    anchor: "report-insights",
    title: "Monthly insights",
    body: "Below each report, Talvik calls out what changed: category shifts, unusual transactions, and subscription changes.",
  },
  {
    route: "/",
    title: "You're all set",
    body: "That’s the tour. The best first step is connecting an account — your dashboard fills in from there.",
    finale: true,
  },
];
