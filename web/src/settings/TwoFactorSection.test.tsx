import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { copiedMs, TwoFactorSection } from "./TwoFactorSection";

const uri = "otpauth://totp/Talvik:me@x.test?secret=SECRETKEY234&issuer=Talvik";
const codes = ["AAAAA-11111", "BBBBB-22222"];

/** The session service; records the calls by name. */
function service() {
  const calls: string[] = [];
  vi.spyOn(window, "fetch").mockImplementation(async (input) => {
    const name = new URL(String(input)).pathname.replace("/api/auth/", "");
    calls.push(name);
    if (name === "two-factor/enable") return Response.json({ totpURI: uri, backupCodes: codes });
    return Response.json({ status: true });
  });
  return calls;
}

function renderSection(enabled = false, onChanged = vi.fn(async () => {})) {
  const view = render(
    <ToastProvider>
      <TwoFactorSection enabled={enabled} onChanged={onChanged} />
    </ToastProvider>,
  );
  const rerender = (on: boolean) =>
    view.rerender(
      <ToastProvider>
        <TwoFactorSection enabled={on} onChanged={onChanged} />
      </ToastProvider>,
    );
  return { rerender, onChanged };
}

async function startSetup() {
  fireEvent.click(screen.getByRole("button", { name: "Turn on 2FA…" }));
  fireEvent.change(screen.getByLabelText("Confirm your password to get started"), {
    target: { value: "pw" },
  });
  fireEvent.click(screen.getByRole("button", { name: "Turn on 2FA" }));
  await screen.findByText("SECRETKEY234");
}

test("cancelling the set-up sends nothing more and forgets the secret", async () => {
  const calls = service();
  renderSection();
  await startSetup();
  fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
  fireEvent.click(screen.getByRole("button", { name: "Turn on 2FA…" }));
  expect(screen.getByLabelText("Confirm your password to get started")).toHaveValue("");
  expect(document.body.textContent).not.toContain("SECRETKEY234");
  expect(calls).toEqual(["two-factor/enable"]);
});

test("a verified code shows the codes once; Done forgets them and the key never returns", async () => {
  const calls = service();
  const { rerender, onChanged } = renderSection();
  await startSetup();
  fireEvent.change(screen.getByLabelText("Verification code"), { target: { value: "123456" } });
  fireEvent.click(screen.getByRole("button", { name: "Verify and turn on" }));
  await screen.findByText("AAAAA-11111");
  expect(onChanged).toHaveBeenCalledOnce();
  expect(calls).toEqual(["two-factor/enable", "two-factor/verify-totp"]);
  expect(document.body.textContent).not.toContain("SECRETKEY234");
  rerender(true);
  fireEvent.click(screen.getByRole("button", { name: "Done" }));
  expect(screen.getByText("On")).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Turn off 2FA…" })).toBeInTheDocument();
  expect(document.body.textContent).not.toContain("AAAAA-11111");
});

test("Cancel while the code is checked: a code then taken still shows the backup codes", async () => {
  service();
  const { onChanged } = renderSection();
  await startSetup();
  let verified = () => {};
  vi.mocked(window.fetch).mockImplementationOnce(
    () => new Promise((resolve) => (verified = () => resolve(Response.json({ status: true })))),
  );
  fireEvent.change(screen.getByLabelText("Verification code"), { target: { value: "123456" } });
  fireEvent.click(screen.getByRole("button", { name: "Verify and turn on" }));
  fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
  expect(screen.getByRole("button", { name: "Turn on 2FA…" })).toBeInTheDocument();

  await act(async () => verified());
  expect(await screen.findByText("AAAAA-11111")).toBeInTheDocument();
  expect(screen.getByText("BBBBB-22222")).toBeInTheDocument();
  expect(onChanged).toHaveBeenCalledOnce();
  expect(document.body.textContent).not.toContain("SECRETKEY234");
});

test("two-step turning on while the QR code shows moves on to the codes", async () => {
  service();
  const { rerender } = renderSection();
  await startSetup();
  rerender(true);
  expect(screen.getByText("BBBBB-22222")).toBeInTheDocument();
  expect(document.body.textContent).not.toContain("SECRETKEY234");
  expect(screen.queryByRole("img")).toBeNull();
});

test("a refused set-up start shows the service's text inline and stays put", async () => {
  vi.spyOn(window, "fetch").mockResolvedValue(
    Response.json({ message: "Invalid password" }, { status: 400 }),
  );
  renderSection();
  fireEvent.click(screen.getByRole("button", { name: "Turn on 2FA…" }));
  fireEvent.change(screen.getByLabelText("Confirm your password to get started"), {
    target: { value: "pw" },
  });
  fireEvent.click(screen.getByRole("button", { name: "Turn on 2FA" }));
  expect(await screen.findByText("Invalid password")).toHaveAttribute("role", "alert");
  expect(screen.getByLabelText("Confirm your password to get started")).toHaveValue("pw");
});

test("copy reads Copied for two seconds and can be pressed again", async () => {
  service();
  const writeText = vi.fn(async () => {});
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  const { rerender } = renderSection();
  await startSetup();
  rerender(true);
  vi.useFakeTimers();
  try {
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Copy codes" })));
    expect(writeText).toHaveBeenCalledWith("AAAAA-11111\nBBBBB-22222");
    expect(screen.getByRole("button", { name: "Copied" })).toBeInTheDocument();
    await act(async () => vi.advanceTimersByTime(copiedMs - 1));
    expect(screen.getByRole("button", { name: "Copied" })).toBeInTheDocument();
    await act(async () => vi.advanceTimersByTime(1));
    fireEvent.click(screen.getByRole("button", { name: "Copy codes" }));
  } finally {
    vi.useRealTimers();
  }
  await waitFor(() => expect(writeText).toHaveBeenCalledTimes(2));
});
