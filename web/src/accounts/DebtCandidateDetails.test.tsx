import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { DebtCandidateDetails } from "./DebtCandidateDetails";
import { testAccount } from "./testAccounts";

test("a debt to link shows its rate with two decimals and what is owed", () => {
  render(
    <DebtCandidateDetails
      candidate={{
        account: testAccount({
          id: "card",
          name: "Sapphire",
          type: "credit",
          currentCents: 120_050,
          interestRateBps: 2_400,
        }),
        institutionName: "Chase",
        securing: { id: "van", name: "Van" },
      }}
    />,
  );
  expect(screen.getByText("Chase · already secured by Van")).toBeInTheDocument();
  expect(screen.getByText("24.00%")).toBeInTheDocument();
  expect(screen.getByText("-$1,200.50")).toBeInTheDocument();
});
