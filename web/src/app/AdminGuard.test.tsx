import { render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test } from "vitest";
import type { User } from "../api/session";
import { AdminGuard } from "./AdminGuard";

const member: User = {
  id: "u1",
  name: "Ada",
  email: "ada@example.com",
  image: null,
  emailVerified: true,
  twoFactorEnabled: true,
  role: "user",
  impersonatedBy: null,
};

test.each([
  ["no user", null, "Page not found", "Go to Talvik", "/"],
  ["a member", member, "Page not found", "Go to Talvik", "/"],
  [
    "a session viewing as someone",
    { ...member, role: "admin", impersonatedBy: "u-staff" },
    "Page not found",
    "Go to Talvik",
    "/",
  ],
  [
    "staff without two-step sign-in",
    { ...member, role: "admin", twoFactorEnabled: false },
    "Two-factor authentication required",
    "Set up two-factor authentication",
    "/settings/profile",
  ],
])("%s is turned away", (_, user, title, link, href) => {
  render(
    <MemoryRouter>
      <AdminGuard user={user}>console</AdminGuard>
    </MemoryRouter>,
  );
  expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent(title);
  expect(screen.getByRole("link", { name: link })).toHaveAttribute("href", href);
  expect(screen.queryByText("console")).toBeNull();
});

test("staff with two-step sign-in reach the console", () => {
  render(
    <MemoryRouter>
      <AdminGuard user={{ ...member, role: "admin" }}>console</AdminGuard>
    </MemoryRouter>,
  );
  expect(screen.getByText("console")).toBeInTheDocument();
});
