import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test, vi } from "vitest";
import { MonthInsights } from "./MonthInsights";
import type { ReportInsights } from "./types";

let answer: { data: ReportInsights | null; error: string | null } = { data: null, error: null };
vi.mock("./useApiData", () => ({ useApiData: () => answer }));

const empty: ReportInsights = {
  month: "2026-09",
  partial: false,
  categoryShifts: [],
  anomalies: [],
  subscriptionChanges: [],
  recap: [],
};

const show = () =>
  render(
    <MemoryRouter>
      <MonthInsights month="2026-09" />
    </MemoryRouter>,
  );

test.each([[{ data: null, error: null }], [{ data: null, error: "HTTP 500" }]])(
  "nothing while loading or after a failure (%#)",
  (state) => {
    answer = state;
    const { container } = show();
    expect(container).toBeEmptyDOMElement();
  },
);

test("a month with nothing notable", () => {
  answer = { data: empty, error: null };
  show();
  expect(screen.getByText("0 insights · September 2026")).toBeInTheDocument();
  expect(screen.getByText("No notable changes this month.")).toBeInTheDocument();
});

test("the groups come in their order, with a singular count and the anomaly link", () => {
  answer = {
    data: {
      ...empty,
      anomalies: [
        {
          kind: "new-merchant",
          transactionId: "tx/9",
          merchant: "REI",
          category: null,
          amountCents: 50_00,
          typicalCents: 0,
        },
      ],
    },
    error: null,
  };
  show();
  expect(screen.getByText("1 insight · September 2026")).toBeInTheDocument();
  expect(screen.getByText("Anomalies")).toBeInTheDocument();
  expect(screen.queryByText("Category shifts")).toBeNull();
  expect(screen.getByRole("link", { name: "REI" })).toHaveAttribute(
    "href",
    "/transactions?open=tx%2F9",
  );
});
