import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { ToastProvider } from "../ui/toast";
import { HouseholdsPage } from "./HouseholdsPage";

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: vi.fn(),
}));

const households = [
  { id: "h-1", name: "Hill home", owner: null, items: { total: 0, failing: 0 }, createdAt: "" },
  { id: "h-2", name: "Dahl home", owner: null, items: { total: 2, failing: 1 }, createdAt: "" },
];

beforeEach(() => {
  vi.mocked(apiRequest).mockReset();
  vi.mocked(apiRequest).mockImplementation(async (path: string) => {
    if (path.startsWith("/api/admin/households/")) {
      const id = path.split("/").pop();
      const name = households.find((row) => row.id === id)?.name;
      return { id, name, createdAt: "", memberList: [], pendingInvites: [], itemList: [] };
    }
    return path.startsWith("/api/admin/households")
      ? { rows: households, next: null }
      : { rows: [] };
  });
});

function Address() {
  return <output aria-label="address">{useLocation().search}</output>;
}

function renderAt(address: string) {
  render(
    <MemoryRouter initialEntries={[address]}>
      <ToastProvider>
        <Routes>
          <Route path="/admin/households" element={<HouseholdsPage />} />
        </Routes>
        <Address />
      </ToastProvider>
    </MemoryRouter>,
  );
}

const address = () => screen.getByRole("status", { name: "address" }).textContent;
const drawerHeading = (name: string) => screen.findByRole("heading", { name, level: 2 });

test("the households list asks with the address's sort, and rows, j/k and Escape drive the drawer", async () => {
  renderAt("/admin/households?sort=name&dir=asc");
  await screen.findByText("Dahl home");
  const asked = vi.mocked(apiRequest).mock.calls.map(([path]) => path);
  expect(asked).toContain("/api/admin/households?sort=name&dir=asc");
  expect(screen.getByRole("searchbox", { name: /Search household or owner/ })).toBeInTheDocument();

  fireEvent.click(screen.getByRole("button", { name: "Dahl home" }));
  await drawerHeading("Dahl home");
  expect(address()).toBe("?sort=name&dir=asc&id=h-2");

  fireEvent.keyDown(document.body, { key: "k" });
  await drawerHeading("Hill home");
  expect(address()).toBe("?sort=name&dir=asc&id=h-1");

  fireEvent.keyDown(document.body, { key: "Escape" });
  await waitFor(() => expect(address()).toBe("?sort=name&dir=asc"));
});
