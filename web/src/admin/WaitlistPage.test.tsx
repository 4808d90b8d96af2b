import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { apiRequest, jsonRequest } from "../api/client";
import { ToastProvider } from "../ui/toast";
import { WaitlistPage } from "./WaitlistPage";

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: vi.fn(),
  jsonRequest: vi.fn(),
}));

const entry = (id: string) => ({
  id,
  email: `${id}@x.test`,
  createdAt: "2026-12-01T00:00:00.000Z",
  invitedAt: null,
  signedUp: false,
});

/** The service's waiting list: a removal takes the entry out of later reads. */
let waiting: ReturnType<typeof entry>[] = [];

beforeEach(() => {
  waiting = [entry("ann"), entry("bo")];
  vi.mocked(apiRequest).mockReset();
  vi.mocked(jsonRequest).mockReset();
  vi.mocked(apiRequest).mockImplementation(async () => ({
    rows: waiting,
    next: null,
    counts: { waiting: waiting.length, invited: 0, signedUp: 0 },
  }));
  vi.mocked(jsonRequest).mockImplementation(async (path: string, method: string) => {
    if (method === "DELETE") waiting = waiting.filter((row) => !path.endsWith(`/${row.id}`));
    return { invited: 1, failed: [] };
  });
});

function renderPage() {
  render(
    <MemoryRouter initialEntries={["/admin/waitlist"]}>
      <ToastProvider>
        <Routes>
          <Route path="/admin/waitlist" element={<WaitlistPage />} />
        </Routes>
      </ToastProvider>
    </MemoryRouter>,
  );
  return userEvent.setup();
}

test("removing a selected entry takes it out of the selection; the others stay selected", async () => {
  const user = renderPage();
  await user.click(await screen.findByRole("checkbox", { name: "Select ann@x.test" }));
  await user.click(screen.getByRole("checkbox", { name: "Select bo@x.test" }));
  expect(screen.getByText("2 selected")).toBeInTheDocument();

  await user.click(screen.getByRole("button", { name: "Remove ann@x.test" }));
  await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Remove" }));
  expect(await screen.findByText("Removed from the waitlist.")).toBeInTheDocument();
  await waitFor(() => expect(screen.queryByText("ann@x.test")).not.toBeInTheDocument());
  expect(screen.getByText("1 selected")).toBeInTheDocument();

  await user.click(screen.getByRole("button", { name: "Invite 1" }));
  expect(vi.mocked(jsonRequest)).toHaveBeenLastCalledWith("/api/admin/waitlist/invite", "POST", {
    ids: ["bo"],
  });
});
