import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useNavigate } from "react-router";
import { expect, test, vi } from "vitest";
import type { User } from "../../api/session";
import { AppLayout } from "./AppLayout";

vi.mock("../../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: null, noMembership: false }),
}));
vi.mock("./useShellMenu", () => ({ useShellMenu: () => {} }));
vi.mock("./NotificationBell", () => ({ NotificationBell: () => null }));
vi.mock("../UpdateBanner", () => ({ UpdateBanner: () => null }));

const user: User = {
  id: "u",
  name: "Ada Lindqvist",
  email: "ada@talvik.test",
  image: null,
  emailVerified: true,
  twoFactorEnabled: false,
  role: "member",
  impersonatedBy: null,
};

test("Escape closes the account menu opened over the narrow navigation, then the navigation", async () => {
  const keys = userEvent.setup();
  render(
    <MemoryRouter>
      <AppLayout user={user} onSignOut={async () => {}}>
        <p>page</p>
      </AppLayout>
    </MemoryRouter>,
  );
  await keys.click(screen.getByRole("button", { name: "Open navigation" }));
  const toggle = screen.getByRole("button", { name: "Close navigation" });
  const account = screen.getByRole("button", { name: "Account menu" });
  await keys.click(account);

  await keys.keyboard("{Escape}");
  expect(screen.queryByRole("menu")).toBeNull();
  expect(account).toHaveFocus();
  expect(toggle).toHaveAttribute("aria-expanded", "true");

  await keys.keyboard("{Escape}");
  expect(toggle).toHaveAttribute("aria-expanded", "false");
  expect(toggle).toHaveFocus();
});

/** A page with one button that goes to `to`, as a month switch or a filter does. */
function GoTo({ to }: { to: string }) {
  const navigate = useNavigate();
  return (
    <button type="button" onClick={() => void navigate(to)}>
      go
    </button>
  );
}

test.each([
  ["another page", "/notifications?filter=unread", "/accounts"],
  ["the query alone", "/budgets?month=2026-12", "/budgets?month=2026-11"],
  ["the query alone, to none", "/notifications?filter=unread", "/notifications"],
])("the narrow navigation closes when the location changes to %s", async (_label, from, to) => {
  const keys = userEvent.setup();
  render(
    <MemoryRouter initialEntries={[from]}>
      <AppLayout user={user} onSignOut={async () => {}}>
        <GoTo to={to} />
      </AppLayout>
    </MemoryRouter>,
  );
  await keys.click(screen.getByRole("button", { name: "Open navigation" }));
  await keys.click(screen.getByRole("button", { name: "go" }));
  expect(screen.getByRole("button", { name: "Open navigation" })).toHaveAttribute(
    "aria-expanded",
    "false",
  );
});
