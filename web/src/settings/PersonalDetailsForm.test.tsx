import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import type { User } from "../api/session";
import { ToastProvider } from "../ui/toast";
import { PersonalDetailsForm } from "./PersonalDetailsForm";

const user: User = {
  id: "u",
  name: "Olivia Owner",
  email: "o@x.test",
  image: null,
  emailVerified: true,
  twoFactorEnabled: false,
  role: "user",
  impersonatedBy: null,
};

test.each([
  ["the saved name with blanks around it", "  Olivia Owner ", true],
  ["another name", "Liv", false],
])("%s: the button is disabled: %s", (_case, typed, disabled) => {
  render(
    <ToastProvider>
      <PersonalDetailsForm user={user} onProfileChanged={async () => {}} />
    </ToastProvider>,
  );
  fireEvent.change(screen.getByLabelText("Display name"), { target: { value: typed } });
  expect(screen.getByRole("button", { name: "Save name" }).hasAttribute("disabled")).toBe(disabled);
});

test("blanks only are refused inline without a call, and typing clears the error", () => {
  const fetch = vi.spyOn(window, "fetch");
  render(
    <ToastProvider>
      <PersonalDetailsForm user={user} onProfileChanged={async () => {}} />
    </ToastProvider>,
  );
  const input = screen.getByLabelText("Display name");
  fireEvent.change(input, { target: { value: "   " } });
  fireEvent.click(screen.getByRole("button", { name: "Save name" }));
  expect(screen.getByText("Name cannot be empty.")).toHaveAttribute("role", "alert");
  expect(input).toHaveAttribute("aria-invalid", "true");
  expect(fetch).not.toHaveBeenCalled();
  fireEvent.change(input, { target: { value: "  L" } });
  expect(screen.queryByText("Name cannot be empty.")).toBeNull();
});

test("a saved name is sent trimmed and becomes the saved one", async () => {
  const fetch = vi.spyOn(window, "fetch").mockResolvedValue(Response.json({ status: true }));
  const onProfileChanged = vi.fn(async () => {});
  render(
    <ToastProvider>
      <PersonalDetailsForm user={user} onProfileChanged={onProfileChanged} />
    </ToastProvider>,
  );
  fireEvent.change(screen.getByLabelText("Display name"), { target: { value: "  Liv  " } });
  fireEvent.click(screen.getByRole("button", { name: "Save name" }));
  await screen.findByText("Name updated");
  expect(fetch.mock.calls[0]?.[1]?.body).toBe('{"name":"Liv"}');
  expect(onProfileChanged).toHaveBeenCalledOnce();
  expect(screen.getByLabelText("Display name")).toHaveValue("Liv");
  expect(screen.getByRole("button", { name: "Save name" })).toBeDisabled();
});
