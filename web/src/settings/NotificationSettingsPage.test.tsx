import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { NotificationSettingsPage } from "./NotificationSettingsPage";

const future = { kind: "WEEKLY_DIGEST", inApp: false, email: true, channel: "sms" };
const stored = [
  { kind: "BILL_DUE", inApp: true, email: true },
  future,
  { kind: "RELEASE_NOTES", inApp: true, email: false },
];

/** The preferences service; a PUT answers `putStatus` with `putBody`. */
function service(putStatus = 200, putBody?: unknown) {
  const sent: unknown[] = [];
  vi.spyOn(window, "fetch").mockImplementation(async (_input, init) => {
    if (init?.method === "PUT") {
      const body = JSON.parse(String(init.body));
      sent.push(body);
      if (putStatus !== 200) return Response.json({ message: "Nope" }, { status: putStatus });
      return Response.json(putBody === undefined ? body : putBody);
    }
    return Response.json({ rows: stored });
  });
  return sent;
}

const renderPage = () =>
  render(
    <ToastProvider>
      <NotificationSettingsPage />
    </ToastProvider>,
  );
const inApp = (label: string) => screen.getByRole("switch", { name: `In-app for ${label}` });
const email = (label: string) => screen.getByRole("switch", { name: `Email for ${label}` });
const bill = "A bill is due soon";

test("a kind without a row shows both switches on and disabled", async () => {
  service();
  renderPage();
  await waitFor(() => expect(inApp(bill)).toBeEnabled());
  const member = "Someone joins the household";
  expect(inApp(member)).toBeDisabled();
  expect(inApp(member)).toHaveAttribute("aria-checked", "true");
  expect(email(member)).toBeDisabled();
});

test("in-app off disables e-mail with the note, and the save sends every row, unknown kinds as received", async () => {
  const sent = service();
  renderPage();
  await waitFor(() => expect(inApp(bill)).toBeEnabled());
  fireEvent.click(inApp(bill));
  await screen.findByText("Notification settings saved");
  expect(sent).toEqual([
    {
      rows: [
        { kind: "BILL_DUE", inApp: false, email: true },
        { kind: "RELEASE_NOTES", inApp: true, email: false },
        future,
      ],
    },
  ]);
  expect(email(bill)).toBeDisabled();
  expect(email(bill)).toHaveAttribute("aria-checked", "true");
  expect(screen.getByText("Turn on In-app to get emails.")).toBeInTheDocument();
});

test.each([
  ["a refusal brings the previous switch back", 500, undefined, "false"],
  ["an answer without rows keeps the switch as shown", 200, {}, "true"],
])("%s", async (_case, status, body, checked) => {
  service(status, body);
  renderPage();
  const release = "Talvik ships something new";
  await waitFor(() => expect(email(release)).toBeEnabled());
  fireEvent.click(email(release));
  expect(email(release)).toHaveAttribute("aria-checked", "true");
  await waitFor(() => expect(email(release)).toBeEnabled());
  expect(email(release)).toHaveAttribute("aria-checked", checked);
});

test("a failed load offers a retry in place of the table", async () => {
  vi.spyOn(window, "fetch").mockResolvedValueOnce(
    Response.json({ message: "Down" }, { status: 503 }),
  );
  renderPage();
  expect(await screen.findByText("Couldn't load notification settings.")).toBeInTheDocument();
  expect(screen.queryByRole("switch")).toBeNull();
});
