import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { RecentActivity } from "./RecentActivity";

const box = () => screen.queryByRole("searchbox", { name: "Search recent activity" });

test.each([
  // [what the box holds, the search of the (empty) rows on screen, the household has none]
  ["", "", true],
  ["", "zzz", false],
  ["zzz", "zzz", false],
  ["zzz", "", false],
])("box %j over rows of search %j: 'No transactions yet.' shown is %j", (search, shown, none) => {
  render(
    <RecentActivity rows={[]} loaded search={search} shownSearch={shown} onSearch={() => {}} />,
  );
  expect(screen.queryByText("No transactions yet.") !== null).toBe(none);
  expect(box() === null).toBe(none);
});

test("clearing a search that matched nothing keeps the box and its focus until the answer", () => {
  const props = { rows: [], loaded: true, onSearch: () => {} };
  const { rerender } = render(<RecentActivity {...props} search="zzz" shownSearch="zzz" />);
  box()?.focus();
  rerender(<RecentActivity {...props} search="" shownSearch="zzz" />);
  expect(box()).toHaveFocus();
});

test.each([
  // [what the box holds, the search of the (empty) rows on screen, the line shown]
  ["  zzz  ", "zzz", "No transactions match “zzz”."],
  ["zzzq", "zzz", "No transactions match “zzzq”."],
  ["zz", "zzz", "No transactions match “zz”."],
])("box %j over empty rows of search %j reads %j", (search, shown, line) => {
  render(
    <RecentActivity rows={[]} loaded search={search} shownSearch={shown} onSearch={() => {}} />,
  );
  expect(screen.getByText(line)).toBeInTheDocument();
});
