import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test } from "vitest";
import { CashFlowCard } from "./CashFlowCard";
import { CommitmentsCard } from "./CommitmentsCard";
import { PaceCard } from "./PaceCard";
import { paceRecord } from "./testRecords";
import type { Commitments } from "./types";

const inRouter = (node: React.ReactNode) => render(<MemoryRouter>{node}</MemoryRouter>);

test.each([
  [<CashFlowCard key="c" history={null} error="boom" />, "Couldn't load cash flow"],
  [<CommitmentsCard key="m" commitments={null} error="boom" />, "Couldn't load commitments"],
  [<PaceCard key="p" pace={null} error="boom" />, "Couldn't load spending pace"],
])("a failed card says only what it could not load (%#)", (card, line) => {
  inRouter(card);
  expect(screen.getByRole("alert")).toHaveTextContent(line);
});

test("a cash flow of no months reads no activity with a zero net", () => {
  render(<CashFlowCard history={{ months: [], today: "2026-09-12" }} error={null} />);
  expect(screen.getByText("No activity yet")).toBeInTheDocument();
  expect(screen.getByText("$0.00")).toHaveClass("text-positive");
  expect(screen.queryByRole("img")).toBeNull();
});

test("the cash-flow headline is the last complete month", () => {
  render(
    <CashFlowCard
      history={{
        today: "2026-09-12",
        months: [
          {
            month: "2026-08",
            inCents: 4_000_00,
            outCents: 3_000_00,
            netCents: 1_000_00,
            partial: false,
          },
          { month: "2026-09", inCents: 100_00, outCents: 900_00, netCents: -800_00, partial: true },
        ],
      }}
      error={null}
    />,
  );
  expect(screen.getByText("Aug · in $4,000.00 · out $3,000.00 · 25% kept")).toBeInTheDocument();
  expect(screen.getByRole("img", { name: "Cash flow by month" })).toBeInTheDocument();
});

const commitments: Commitments = {
  availableCents: 400_00,
  dueCents: 500_00,
  cushionCents: -100_00,
  bills: [
    { streamId: "a", label: "Rent", date: "2026-09-14", cents: 300_00 },
    { streamId: "b", label: "Power", date: "2026-09-14", cents: 100_00 },
    { streamId: "c", label: "Phone", date: "2026-09-20", cents: 60_00 },
    { streamId: "d", label: "Gym", date: "2026-09-22", cents: 40_00 },
  ],
  windowEnd: "2026-09-26",
  today: "2026-09-12",
  lowest: { date: "2026-09-30", balanceCents: -250_00 },
};

test("commitments beyond the cash: committed share, lowest point and the rest of the bills", () => {
  inRouter(<CommitmentsCard commitments={commitments} error={null} />);
  expect(screen.getByText("Cushion after bills")).toBeInTheDocument();
  expect(screen.getByText("-$100.00")).toHaveClass("text-negative");
  expect(screen.getByText("$400.00 available · $500.00 due by Sep 26")).toBeInTheDocument();
  expect(screen.getByText("Committed 125%")).toBeInTheDocument();
  expect(screen.getByTestId("committed-segment")).toHaveStyle({ width: "100%" });
  expect(screen.getByTestId("committed-segment")).toHaveClass("bg-negative/70");
  expect(screen.getByRole("link", { name: /Lowest in 30 days/ })).toHaveTextContent(
    "-$250.00 · Sep 30",
  );
  expect(screen.getAllByRole("listitem")).toHaveLength(3);
  expect(screen.getByRole("link", { name: "1 more · view all →" })).toHaveAttribute(
    "href",
    "/recurring",
  );
});

test("bills with nothing available", () => {
  inRouter(<CommitmentsCard commitments={{ ...commitments, availableCents: 0 }} error={null} />);
  expect(screen.getByText("No available cash")).toBeInTheDocument();
});

const pace = paceRecord();

test.each([
  [
    pace,
    "Day 12 of 30 · typical by now $400.00",
    "▲ 25% over typical · on track for $1,100.00 of a usual $1,000.00",
  ],
  [
    { ...pace, typicalToDateCents: null, typicalMonthCents: null },
    "Day 12 of 30",
    "On track for $1,100.00",
  ],
  [
    { ...pace, typicalToDateCents: 0 },
    "Day 12 of 30 · typical by now $0.00",
    "On track for $1,100.00 of a usual $1,000.00",
  ],
])("pace lines (%#)", (record, dayLine, closing) => {
  render(<PaceCard pace={record} error={null} />);
  expect(screen.getByText("September pace")).toBeInTheDocument();
  expect(screen.getByText(dayLine)).toBeInTheDocument();
  expect(
    screen.getByText((_, el) => el?.tagName === "P" && el.textContent === closing),
  ).toBeInTheDocument();
});
