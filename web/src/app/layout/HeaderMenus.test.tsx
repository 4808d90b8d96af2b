import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useLocation } from "react-router";
import { describe, expect, test, vi } from "vitest";
import type { User } from "../../api/session";
import type { Household } from "../../household/household";
import { AccountMenu } from "./AccountMenu";
import { HouseholdMenu } from "./HouseholdMenu";

vi.mock("../../household/HouseholdProvider", () => ({
  useHousehold: () => ({
    data: {
      householdId: "h",
      name: "Lindqvist home",
      viewerRole: "OWNER",
      viewerUserId: "u",
      members: [],
      invites: [],
    } satisfies Household,
  }),
}));

const admin: User = {
  id: "u",
  name: "Ada Lindqvist",
  email: "ada@talvik.test",
  image: null,
  emailVerified: true,
  twoFactorEnabled: false,
  role: "admin",
  impersonatedBy: null,
};

function Where() {
  return <output aria-label="page">{useLocation().pathname}</output>;
}

function renderHeader(ui: React.ReactNode) {
  render(
    <MemoryRouter>
      {ui}
      <button type="button">Elsewhere</button>
      <Where />
    </MemoryRouter>,
  );
}

const menus = [
  {
    menu: "the household menu",
    show: () => renderHeader(<HouseholdMenu />),
    button: "Lindqvist home",
    items: ["Lindqvist home", "Household settings"],
  },
  {
    menu: "the account menu",
    show: () => renderHeader(<AccountMenu user={admin} onSignOut={async () => {}} />),
    button: "Account menu",
    items: ["Profile", "Admin", "Help", "Report a problem", "Sign out"],
  },
];

/** The text of the focused item, or null while the focus is outside the menu. */
const focusedItem = () => {
  const focused = document.activeElement;
  return focused?.closest('[role="menu"]') ? focused.textContent : null;
};

describe.each(menus)("$menu", ({ show, button, items }) => {
  test("opens with the focus on its first item; the arrows walk the items and wrap", async () => {
    const user = userEvent.setup();
    show();
    await user.click(screen.getByRole("button", { name: button }));
    expect(screen.getByRole("menu")).toBeInTheDocument();
    expect(focusedItem()).toBe(items[0]);

    const walked = [];
    for (const _ of items) {
      await user.keyboard("{ArrowDown}");
      walked.push(focusedItem());
    }
    expect(walked).toEqual([...items.slice(1), items[0]]);

    await user.keyboard("{ArrowUp}");
    expect(focusedItem()).toBe(items.at(-1));
    await user.keyboard("{Home}");
    expect(focusedItem()).toBe(items[0]);
    await user.keyboard("{End}");
    expect(focusedItem()).toBe(items.at(-1));
  });

  test.each([
    { key: "{ArrowDown}", first: 0 },
    { key: "{ArrowUp}", first: -1 },
  ])("$key on the button opens the menu at that end", async ({ key, first }) => {
    const user = userEvent.setup();
    show();
    screen.getByRole("button", { name: button }).focus();
    await user.keyboard(key);
    expect(focusedItem()).toBe(items.at(first));
  });

  test("Escape closes it and gives the focus back to its button", async () => {
    const user = userEvent.setup();
    show();
    const opener = screen.getByRole("button", { name: button });
    await user.click(opener);
    screen.getByText(items.at(-1) ?? "").focus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(opener).toHaveFocus();
    expect(opener).toHaveAttribute("aria-expanded", "false");
  });

  test("a pointer press outside closes it; one inside does not", async () => {
    const user = userEvent.setup();
    show();
    await user.click(screen.getByRole("button", { name: button }));
    fireEvent.pointerDown(screen.getByRole("menu"));
    expect(screen.getByRole("menu")).toBeInTheDocument();
    fireEvent.pointerDown(screen.getByRole("button", { name: "Elsewhere" }));
    expect(screen.queryByRole("menu")).toBeNull();
  });
});

test("choosing an item closes the menu, gives the focus back and runs the item", async () => {
  const user = userEvent.setup();
  renderHeader(<HouseholdMenu />);
  const opener = screen.getByRole("button", { name: "Lindqvist home" });
  await user.click(opener);
  await user.keyboard("{End}{Enter}");
  expect(screen.queryByRole("menu")).toBeNull();
  expect(opener).toHaveFocus();
  expect(screen.getByRole("status", { name: "page" })).toHaveTextContent("/settings/household");
});

test.each([
  {
    role: "admin",
    entries: [
      "ada@talvik.test",
      "Profile",
      "Admin",
      "—",
      "Help",
      "Report a problem",
      "—",
      "Sign out",
    ],
  },
  {
    role: "member",
    entries: ["ada@talvik.test", "Profile", "—", "Help", "Report a problem", "—", "Sign out"],
  },
])(
  "the account menu of $role runs from the e-mail straight into the items, separators only between their groups",
  async ({ role, entries }) => {
    const user = userEvent.setup();
    renderHeader(<AccountMenu user={{ ...admin, role }} onSignOut={async () => {}} />);
    await user.click(screen.getByRole("button", { name: "Account menu" }));
    const shown = [...screen.getByRole("menu").querySelectorAll('[title], [role="menuitem"], hr')];
    expect(shown.map((entry) => (entry.tagName === "HR" ? "—" : entry.textContent))).toEqual(
      entries,
    );
    expect(screen.getByText("Ada Lindqvist")).toBeInTheDocument();
    expect(screen.getByTitle("ada@talvik.test")).toHaveTextContent("ada@talvik.test");
  },
);
