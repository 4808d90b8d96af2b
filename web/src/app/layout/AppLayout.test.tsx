import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { Link, MemoryRouter, Navigate, Route, Routes, useNavigate } from "react-router";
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

/** The session gate's part in a sign-out: "out" at once, then `check` runs on. */
function Gate({ check }: { check: Promise<void> }) {
  const [signedIn, setSignedIn] = useState(true);
  const onSignOut = async () => {
    setSignedIn(false);
    await check;
  };
  return signedIn ? (
    <AppLayout user={user} onSignOut={onSignOut}>
      <p>page</p>
    </AppLayout>
  ) : (
    <Navigate to="/login" replace />
  );
}

test("a sign-out that ends late leaves the member on the page they went to from the sign-in page", async () => {
  const keys = userEvent.setup();
  vi.spyOn(window, "fetch").mockResolvedValue(Response.json({ success: true }));
  // The session check after the sign-out, held as through a slow service.
  let endCheck = () => {};
  const check = new Promise<void>((resolve) => {
    endCheck = resolve;
  });
  render(
    <MemoryRouter initialEntries={["/accounts"]}>
      <Routes>
        <Route path="/login" element={<Link to="/signup">Sign up</Link>} />
        <Route path="/signup" element={<h1>Create your account</h1>} />
        <Route path="*" element={<Gate check={check} />} />
      </Routes>
    </MemoryRouter>,
  );
  await keys.click(screen.getByRole("button", { name: "Account menu" }));
  await keys.click(screen.getByRole("menuitem", { name: "Sign out" }));
  await keys.click(await screen.findByRole("link", { name: "Sign up" }));
  screen.getByRole("heading", { name: "Create your account" });

  await act(async () => endCheck());
  expect(screen.getByRole("heading", { name: "Create your account" })).toBeInTheDocument();
  expect(screen.queryByRole("link", { name: "Sign up" })).toBeNull();
});
