import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { SecuredDebtsSummary } from "./SecuredDebtsSummary";
import type { ManualAccount } from "./types";

const cabin: ManualAccount = {
  id: "cabin",
  name: "Lake cabin",
  kind: "PROPERTY",
  type: "other",
  balanceMode: "VALUATION",
  currentCents: 35_000_000,
  details: null,
  securedDebts: [
    {
      id: "mortgage",
      name: "Home Mortgage",
      institutionName: "Wells Fargo",
      currentCents: 30_000_000,
      interestRateBps: 610,
    },
    {
      id: "heloc",
      name: "Credit line",
      institutionName: "",
      currentCents: null,
      interestRateBps: null,
    },
  ],
  equityCents: 5_000_000,
};

test("each secured debt shows its rate with two decimals, what is owed, then the equity", () => {
  render(<SecuredDebtsSummary account={cabin} />);
  expect(screen.getByText("Home Mortgage").parentElement).toHaveTextContent(
    /^Home Mortgage6\.10%-\$300,000\.00$/,
  );
  expect(screen.getByText("Credit line").parentElement).toHaveTextContent(
    /^Credit lineNo value recorded$/,
  );
  expect(screen.getByText("Equity").parentElement).toHaveTextContent(/^Equity\$50,000\.00$/);
});
