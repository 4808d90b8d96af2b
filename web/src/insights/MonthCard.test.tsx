import { render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { MonthCard } from "./MonthCard";
import { ReportPreview } from "./ReportPreview";
import type { ReportMonth } from "./types";

vi.mock("./useReportPdf", () => ({ useReportPdf: () => ({ url: null, error: null }) }));

const entry = (fields: Partial<ReportMonth>): ReportMonth => ({
  month: "2026-09",
  inCents: 1_000_00,
  outCents: 0,
  netCents: 1_000_00,
  transactionCount: 1,
  partial: true,
  series: [5],
  ...fields,
});

test("a partial month with nothing out: MTD, no minus zero, no sparkline from one value", () => {
  const { container } = render(<MonthCard entry={entry({})} selected onSelect={() => {}} />);
  const button = screen.getByRole("button");
  expect(button).toHaveAttribute("aria-current", "true");
  expect(button).toHaveTextContent("September 2026MTD");
  expect(button).toHaveTextContent("$1,000.00 · $0.00");
  expect(container.querySelector("svg")).toBeNull();
});

test("a full month with a loss draws its line in the negative colour", () => {
  const { container } = render(
    <MonthCard
      entry={entry({ partial: false, outCents: 1_500_00, netCents: -500_00, series: [0, -5] })}
      selected={false}
      onSelect={() => {}}
    />,
  );
  expect(screen.getByRole("button")).toHaveTextContent("$1,000.00 · -$1,500.00");
  expect(screen.getByText("-$500.00").parentElement).toHaveClass("text-negative");
  expect(container.querySelector("path")).toHaveAttribute("d", "M0.0 1.5 L52.0 14.5");
});

test.each([
  [1, "1 transaction · 2026-08-01 to 2026-08-31"],
  [2, "2 transactions · 2026-08-01 to 2026-08-31"],
])("the preview head of a month with %i", (transactionCount, line) => {
  render(<ReportPreview entry={entry({ month: "2026-08", partial: false, transactionCount })} />);
  expect(screen.getByRole("heading", { name: "August 2026" })).toBeInTheDocument();
  expect(screen.getByText(line)).toBeInTheDocument();
  expect(screen.getByText("Building the report…")).toBeInTheDocument();
});
