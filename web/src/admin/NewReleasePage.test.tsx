import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { apiRequest, jsonRequest } from "../api/client";
import { pendingAnswers } from "../test/pendingAnswers";
import { ToastProvider } from "../ui/toast";
import { NewReleasePage } from "./NewReleasePage";
import { releaseDraftKey } from "./releases";

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: vi.fn(),
  jsonRequest: vi.fn(),
}));

beforeEach(() => {
  vi.mocked(apiRequest).mockReset();
  vi.mocked(jsonRequest).mockReset();
  vi.mocked(apiRequest).mockImplementation(async (path: string) =>
    path.startsWith("/api/admin/releases/audience")
      ? { users: 120, emails: 30, held: 20 }
      : { rows: [], next: null },
  );
  localStorage.setItem(
    releaseDraftKey,
    JSON.stringify({ version: "2026.12.17", title: "Winter", markdown: "New charts.", link: "" }),
  );
});

function renderPage() {
  render(
    <MemoryRouter initialEntries={["/admin/releases/new"]}>
      <ToastProvider>
        <Routes>
          <Route path="/admin/releases/new" element={<NewReleasePage />} />
          <Route path="/admin/releases" element={<h1>Releases list</h1>} />
        </Routes>
      </ToastProvider>
    </MemoryRouter>,
  );
  return userEvent.setup();
}

/** Opens the confirmation and confirms; the publish call waits for the test. */
async function publishHeld() {
  const publish = pendingAnswers<unknown>();
  vi.mocked(jsonRequest).mockImplementation(publish.send);
  const user = renderPage();
  await user.click(await screen.findByRole("button", { name: "Publish to 100 users" }));
  await user.click(screen.getByRole("button", { name: "Publish release" }));
  expect(screen.getByRole("button", { name: "Publish release" })).toBeDisabled();
  return { user, publish };
}

test.each([
  ["Escape", (user: ReturnType<typeof userEvent.setup>) => user.keyboard("{Escape}")],
  [
    "Cancel",
    (user: ReturnType<typeof userEvent.setup>) =>
      user.click(screen.getByRole("button", { name: "Cancel" })),
  ],
])(
  "%s closes the confirmation while publishing; the publication still ends and moves on",
  async (_, cancel) => {
    const { user, publish } = await publishHeld();

    await cancel(user);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();

    await act(async () => publish.answer(0)?.resolve({ inserted: 100 }));
    expect(await screen.findByRole("heading", { name: "Releases list" })).toBeInTheDocument();
    expect(screen.getByText("Published to 100 users")).toBeInTheDocument();
    expect(localStorage.getItem(releaseDraftKey)).toBeNull();
  },
);

test("a publication refused after Escape shows its error and keeps the draft", async () => {
  const { user, publish } = await publishHeld();

  await user.keyboard("{Escape}");
  expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  await act(async () => publish.answer(0)?.reject(new Error("Version already published")));
  expect(await screen.findByText("Version already published")).toBeInTheDocument();
  expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Publish to 100 users" })).toBeEnabled();
  expect(localStorage.getItem(releaseDraftKey)).toContain("Winter");
});
