import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { RecentActivity } from "./RecentActivity";

const box = () => screen.queryByRole("searchbox", { name: "Search recent activity" });

test.each([
  // [what the box holds, the search of the (empty) rows on screen, the card shows, its line]
  ["", "", false, "No transactions yet."],
  // The box cleared: the rows are still the search's until the unfiltered answer arrives.
  ["", "zzz", true, "No transactions match “zzz”."],
  ["zzz", "zzz", true, "No transactions match “zzz”."],
  ["  zzz  ", "zzz", true, "No transactions match “zzz”."],
  ["zzzq", "zzz", true, "No transactions match “zzz”."],
  ["zz", "zzz", true, "No transactions match “zzz”."],
  // Typed over an empty ledger: the box stays, the rows are the whole ledger's.
  ["zzz", "", true, "No transactions yet."],
])("box %j over empty rows of search %j: card %j, %j", (search, shown, card, line) => {
  render(
    <RecentActivity rows={[]} loaded search={search} shownSearch={shown} onSearch={() => {}} />,
  );
  expect(box() !== null).toBe(card);
  expect(screen.getByText(line)).toBeInTheDocument();
  expect(document.body.textContent).not.toContain("“”");
});

test("clearing a search that matched nothing keeps the box and its focus until the answer", () => {
  const props = { rows: [], loaded: true, onSearch: () => {} };
  const { rerender } = render(<RecentActivity {...props} search="zzz" shownSearch="zzz" />);
  box()?.focus();
  rerender(<RecentActivity {...props} search="" shownSearch="zzz" />);
  expect(box()).toHaveFocus();
});
