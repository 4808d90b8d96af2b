import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import type { User } from "../api/session";
import { ToastProvider } from "../ui/toast";
import { ProfilePage } from "./ProfilePage";

const member = (emailVerified: boolean): User => ({
  id: "u",
  name: "Olivia Owner",
  email: "o@x.test",
  image: null,
  emailVerified,
  twoFactorEnabled: false,
  role: "user",
  impersonatedBy: null,
});

test.each([
  [true, "Email verified", "text-positive", true],
  [false, "Email not verified", "text-warning", false],
])("verified %s: the badge reads %s in %s, with an icon: %s", (verified, badge, tone, icon) => {
  render(
    <ToastProvider>
      <ProfilePage user={member(verified)} onProfileChanged={async () => {}} />
    </ToastProvider>,
  );
  const shown = screen.getByText(badge);
  expect(shown).toHaveClass(tone);
  expect(shown.querySelector("svg") !== null).toBe(icon);
});
