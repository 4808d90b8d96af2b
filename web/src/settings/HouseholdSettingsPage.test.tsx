import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test, vi } from "vitest";
import type { User } from "../api/session";
import { HouseholdProvider } from "../household/HouseholdProvider";
import type { HouseholdRole } from "../household/household";
import { ToastProvider } from "../ui/toast";
import { HouseholdSettingsPage } from "./HouseholdSettingsPage";

const user = (role = "user"): User => ({
  id: "u-me",
  name: "Me",
  email: "me@x.test",
  image: null,
  emailVerified: true,
  twoFactorEnabled: false,
  role,
  impersonatedBy: null,
});

const member = (userId: string, name: string, role: HouseholdRole) => ({
  userId,
  name,
  email: `${userId}@x.test`,
  role,
});

function household(viewerRole: HouseholdRole, others = [member("u-ann", "Ann", "MEMBER")]) {
  return {
    householdId: "h/1",
    name: "Home",
    viewerRole,
    viewerUserId: "u-me",
    members: [member("u-me", "Me", viewerRole), ...others],
    invites: [{ id: "i 1", email: "kid@x.test", role: "VIEWER", expiresAt: "2099-01-01" }],
  };
}

/** The household service; records every write. */
function service(answer: unknown) {
  const writes: string[] = [];
  vi.spyOn(window, "fetch").mockImplementation(async (input, init) => {
    const method = init?.method ?? "GET";
    if (method === "GET") return Response.json(answer);
    writes.push(`${method} ${new URL(String(input)).pathname} ${String(init?.body ?? "")}`);
    return new Response(null, { status: 204 });
  });
  return writes;
}

function renderPage(signedIn = user()) {
  render(
    <MemoryRouter>
      <ToastProvider>
        <HouseholdProvider>
          <HouseholdSettingsPage user={signedIn} />
        </HouseholdProvider>
      </ToastProvider>
    </MemoryRouter>,
  );
  return screen.findByText("kid@x.test");
}

test.each([
  ["an owner", "OWNER", "user", true, false],
  ["a member", "MEMBER", "user", false, false],
  ["a viewer", "VIEWER", "user", false, false],
  ["staff", "MEMBER", "admin", false, true],
] as const)(
  "as %s: the list and invites for everyone, write controls only for the owner",
  async (_who, role, userRole, controls, admin) => {
    service(household(role));
    await renderPage(user(userRole));
    expect(screen.getByText("kid@x.test")).toBeInTheDocument();
    expect(screen.getByText("(you)")).toBeInTheDocument();
    for (const name of ["Change", "Remove", "Revoke", "Transfer…", "Send invite"]) {
      expect(screen.queryAllByRole("button", { name })).toHaveLength(controls ? 1 : 0);
    }
    expect(screen.queryAllByRole("textbox", { name: "Household name" })).toHaveLength(
      controls ? 1 : 0,
    );
    const link = screen.queryByRole("link", { name: "Open in admin" });
    expect(link?.getAttribute("href") ?? null).toBe(admin ? "/admin/households?id=h%2F1" : null);
  },
);

test("an owner alone sees no removal line and no transfer block, but the invite form", async () => {
  service(household("OWNER", []));
  render(
    <MemoryRouter>
      <ToastProvider>
        <HouseholdProvider>
          <HouseholdSettingsPage user={user()} />
        </HouseholdProvider>
      </ToastProvider>
    </MemoryRouter>,
  );
  await screen.findByRole("button", { name: "Send invite" });
  expect(screen.queryByText(/Removing someone ends their access/)).toBeNull();
  expect(screen.queryByText("Transfer ownership")).toBeNull();
});

test("the transfer goes to the picked candidate, never to another owner", async () => {
  const writes = service(
    household("OWNER", [
      member("u-co", "Co Owner", "OWNER"),
      member("u-ann", "Ann", "MEMBER"),
      member("u-bo", "Bo", "VIEWER"),
    ]),
  );
  await renderPage();
  expect(screen.getByText(/^Makes Ann the owner/)).toBeInTheDocument();
  fireEvent.click(screen.getByRole("combobox", { name: "New owner" }));
  expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Ann", "Bo"]);
  fireEvent.click(screen.getByRole("option", { name: "Bo" }));
  expect(screen.getByText(/^Makes Bo the owner/)).toBeInTheDocument();
  fireEvent.click(screen.getByRole("button", { name: "Transfer…" }));
  const dialog = screen.getByRole("dialog", { name: "Transfer ownership?" });
  expect(dialog).toHaveTextContent("Bo becomes the owner and you move to edit access.");
  fireEvent.click(within(dialog).getByRole("button", { name: "Transfer ownership" }));
  await waitFor(() => expect(writes).toEqual(['POST /api/household/transfer {"userId":"u-bo"}']));
});

test("change flips the access level, and ids in paths are encoded", async () => {
  const writes = service(household("OWNER", [member("u/ann", "Ann", "VIEWER")]));
  await renderPage();
  fireEvent.click(screen.getByRole("button", { name: "Change" }));
  await waitFor(() => expect(writes).toHaveLength(1));
  await waitFor(() => expect(screen.getByRole("button", { name: "Revoke" })).toBeEnabled());
  fireEvent.click(screen.getByRole("button", { name: "Revoke" }));
  await waitFor(() =>
    expect(writes).toEqual([
      'PATCH /api/household/members/u%2Fann {"role":"MEMBER"}',
      "DELETE /api/household/invites/i%201 ",
    ]),
  );
});

test("a blank or unchanged household name is not sent", async () => {
  const writes = service(household("OWNER"));
  await renderPage();
  const input = screen.getByRole("textbox", { name: "Household name" });
  const save = screen.getByRole("button", { name: "Save name" });
  fireEvent.change(input, { target: { value: "  Home " } });
  expect(save).toBeDisabled();
  fireEvent.change(input, { target: { value: "   " } });
  fireEvent.click(save);
  expect(await screen.findByText("Household name cannot be empty.")).toBeInTheDocument();
  expect(input).toHaveAttribute("aria-invalid", "true");
  expect(writes).toEqual([]);
});
