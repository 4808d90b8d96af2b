import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { ToastProvider } from "../ui/toast";
import { UserDrawer } from "./UserDrawer";
import { userActions } from "./userActions";

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: vi.fn(),
}));

const askedPaths = () => vi.mocked(apiRequest).mock.calls.map(([path]) => path);

const user = {
  id: "u-1",
  name: "Ada Lovelace",
  email: "ada@example.test",
  emailVerified: true,
  twoFactorEnabled: false,
  banned: false,
  banReason: null,
  role: "user",
  createdAt: "2026-01-01T00:00:00Z",
  inviteCode: null,
  household: null,
  items: { total: 0, failing: 0 },
  sessions: [],
};

beforeEach(() => {
  vi.mocked(apiRequest).mockReset();
});

function renderDrawer(id: string) {
  render(
    <MemoryRouter>
      <ToastProvider>
        <UserDrawer id={id} onClose={() => undefined} onChanged={() => undefined} />
      </ToastProvider>
    </MemoryRouter>,
  );
}

test.each([
  ["verified", true, "Mark email unverified", "Resend verification email"],
  ["unverified", false, "Resend verification email", "Mark email unverified"],
])("a %s user is offered the fitting e-mail action", async (_name, verified, shown, hidden) => {
  vi.mocked(apiRequest).mockImplementation(async (path: string) =>
    path.startsWith("/api/admin/users/") ? { ...user, emailVerified: verified } : { rows: [] },
  );
  renderDrawer("u-1");
  expect(await screen.findByText(shown)).toBeInTheDocument();
  expect(screen.queryByText(hidden)).toBeNull();
  expect(screen.getByText("No active sessions.")).toBeInTheDocument();
  expect(askedPaths()).toContain("/api/admin/users/u-1");
});

test("an unknown id shows the load error; an id the address would fold is not requested", async () => {
  vi.mocked(apiRequest).mockRejectedValue(new Error("No user with that ID."));
  renderDrawer("nobody");
  expect(await screen.findByText("No user with that ID.")).toBeInTheDocument();
  vi.mocked(apiRequest).mockClear();
  renderDrawer("..");
  expect(await screen.findByText("That user ID cannot be opened.")).toBeInTheDocument();
  expect(askedPaths().filter((path) => path.startsWith("/api/admin/users/."))).toEqual([]);
});

test.each([
  ["verified, allowed in", user, ["View", "Revoke all", "Unverify", "Ban", "Delete"]],
  [
    "unverified and banned",
    { ...user, emailVerified: false, banned: true },
    ["View", "Resend", "Revoke all", "Unban", "Delete"],
  ],
])(
  "the action rows of a user %s, in order; only View and Resend go without a question",
  (_name, shown, labels) => {
    const rows = userActions(shown, { viewing: () => {}, removed: () => {} });
    expect(rows.map((row) => row.label)).toEqual(labels);
    expect(rows.filter((row) => !("ask" in row.press)).map((row) => row.label)).toEqual(
      labels.filter((label) => label === "View" || label === "Resend"),
    );
  },
);
