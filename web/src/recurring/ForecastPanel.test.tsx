import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import type { Forecast, ForecastAccount } from "../planning/types";
import { ForecastPanel } from "./ForecastPanel";

const account = (id: string): ForecastAccount => ({
  id,
  institutionName: "First Bank",
  name: `Checking ${id}`,
  mask: null,
  points: [],
  events: [],
  lowest: null,
  undatedSources: 0,
});
const forecast = (...ids: string[]): Forecast => ({
  today: "2026-03-01",
  end: "2026-03-31",
  accounts: ids.map(account),
});

function renderPanel(shown: Forecast | null) {
  render(
    <ForecastPanel
      streams={[]}
      today="2026-03-01"
      selectedStreamId={null}
      onSelectStream={() => {}}
      forecast={shown}
      onReload={() => {}}
    />,
  );
}

const pickText = "Pick an account to plan a payment or deposit";

// The hint is for the sum of all accounts, where nothing can be planned: without any account
// there is nothing to pick.
test.each([
  { case: "no forecast yet", shown: null, hint: false, plan: false },
  { case: "a forecast without accounts", shown: forecast(), hint: false, plan: false },
  { case: "one real account", shown: forecast("chk"), hint: false, plan: true },
  { case: "all cash accounts", shown: forecast("chk", "sav"), hint: true, plan: false },
])("with $case the footer's hint shows: $hint, the plan button: $plan", ({ shown, hint, plan }) => {
  renderPanel(shown);
  expect(screen.queryByText(pickText) !== null).toBe(hint);
  expect(screen.queryByRole("button", { name: "Plan a payment or deposit" }) !== null).toBe(plan);
});
