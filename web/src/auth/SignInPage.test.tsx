import { act, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { SignInPage } from "./SignInPage";

vi.mock("../desktop/secrets", () => ({
  readSecret: vi.fn(async () => null),
  writeSecret: vi.fn(async () => {}),
  deleteSecret: vi.fn(async () => {}),
}));

const fetchMock = vi.fn<typeof fetch>();

beforeEach(() => {
  fetchMock.mockReset();
  vi.stubGlobal("fetch", fetchMock);
});
afterEach(() => {
  vi.useRealTimers();
});

function renderPage() {
  const onSignedIn = vi.fn(async () => {});
  render(
    <MemoryRouter initialEntries={["/login"]}>
      <SignInPage onSignedIn={onSignedIn} />
    </MemoryRouter>,
  );
  return onSignedIn;
}

async function signIn() {
  fireEvent.change(screen.getByLabelText("Email address"), { target: { value: "a@b.io" } });
  fireEvent.change(screen.getByLabelText("Password"), { target: { value: "pw" } });
  await act(async () => {
    fireEvent.submit(screen.getByRole("button", { name: "Sign in" }));
  });
}

const sentBody = (call: number) => JSON.parse(String(fetchMock.mock.calls[call]?.[1]?.body));

test.each([
  [
    Response.json({ message: "Invalid email or password" }, { status: 401 }),
    "Invalid email or password",
  ],
  [new Response("", { status: 502 }), "Something went wrong (502)"],
])("a refused sign-in shows its reason", async (response, text) => {
  fetchMock.mockResolvedValue(response);
  const onSignedIn = renderPage();
  await signIn();
  expect(screen.getByRole("alert")).toHaveTextContent(text);
  expect(onSignedIn).not.toHaveBeenCalled();
});

test("an unconfirmed address offers a resend locked for 30 seconds", async () => {
  fetchMock.mockResolvedValue(
    Response.json({ message: "Email not verified", code: "EMAIL_NOT_VERIFIED" }, { status: 403 }),
  );
  renderPage();
  await signIn();
  expect(screen.getByRole("alert")).toHaveTextContent("Confirm your email address to sign in.");
  vi.useFakeTimers();
  fetchMock.mockResolvedValue(Response.json({ status: true }));
  fireEvent.click(screen.getByRole("button", { name: "Resend verification email" }));
  expect(sentBody(1)).toEqual({ email: "a@b.io" });
  expect(screen.getByText(/Verification email sent\./)).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Resend in 30s" })).toBeDisabled();
  for (let i = 0; i < 29; i++) await act(() => vi.advanceTimersByTimeAsync(1000));
  expect(screen.getByRole("button", { name: "Resend in 1s" })).toBeDisabled();
  await act(() => vi.advanceTimersByTimeAsync(1000));
  expect(screen.getByRole("button", { name: "Resend verification email" })).toBeEnabled();
});

test("the two-step form switches to backup codes and sends them trimmed", async () => {
  fetchMock.mockResolvedValueOnce(
    Response.json({ twoFactorRedirect: true }, { headers: { "set-two-factor-token": "t" } }),
  );
  const onSignedIn = renderPage();
  await signIn();
  const code = screen.getByLabelText("Verification code");
  expect(code).toHaveAttribute("pattern", "[0-9]{6}");
  expect(code).toHaveFocus();
  fireEvent.change(code, { target: { value: "12" } });
  fireEvent.click(screen.getByRole("button", { name: "Use a backup code instead" }));
  const backup = screen.getByLabelText("Backup code");
  expect(backup).toHaveValue("");
  expect(backup).not.toHaveAttribute("pattern");

  fetchMock.mockResolvedValueOnce(Response.json({}, { headers: { "set-auth-token": "b" } }));
  fireEvent.change(backup, { target: { value: "  AAAA-1111 " } });
  await act(async () => {
    fireEvent.submit(screen.getByRole("button", { name: "Verify" }));
  });
  expect(String(fetchMock.mock.calls[1]?.[0])).toMatch(/two-factor\/verify-backup-code$/);
  expect(new Headers(fetchMock.mock.calls[1]?.[1]?.headers).get("x-two-factor-token")).toBe("t");
  expect(sentBody(1)).toEqual({ code: "AAAA-1111", trustDevice: false });
  expect(onSignedIn).toHaveBeenCalledTimes(1);
});
