import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import type { NotificationChannel } from "./connectNotificationSocket";
import { NotificationsPage } from "./NotificationsPage";
import { NotificationsProvider } from "./NotificationsProvider";
import { makeItem } from "./testItems";
import type { NotificationItem } from "./types";

const channel: NotificationChannel = { on: () => {}, close: () => {} };

type Answer = { items: NotificationItem[]; counts?: Record<string, number>; next?: string };

/** A service whose inbox answers wait until the test releases them, newest request last. */
function heldService() {
  const held: { query: string; release: (answer: Answer) => void }[] = [];
  vi.spyOn(window, "fetch").mockImplementation(async (input) => {
    const url = new URL(String(input));
    if (url.pathname !== "/api/notifications") return Response.json({ ok: true });
    // The provider's own list (limit 10) answers at once.
    if (url.searchParams.get("limit") === "10") {
      return Response.json({ items: [], unreadCount: 3, nextCursor: null, counts: {} });
    }
    url.searchParams.delete("limit");
    return new Promise<Response>((resolve) => {
      held.push({
        query: url.searchParams.toString(),
        release: ({ items, counts = {}, next }) =>
          resolve(Response.json({ items, unreadCount: 3, nextCursor: next ?? null, counts })),
      });
    });
  });
  const answer = async (query: string, body: Answer) => {
    const index = held.findIndex((entry) => entry.query === query);
    const [entry] = held.splice(index, 1);
    if (index < 0 || !entry)
      throw new Error(`no request ${query}; held: ${held.map((h) => h.query)}`);
    await act(async () => entry.release(body));
  };
  return { answer };
}

function renderPage() {
  render(
    <MemoryRouter initialEntries={["/notifications"]}>
      <ToastProvider>
        <NotificationsProvider connect={() => channel}>
          <NotificationsPage />
        </NotificationsProvider>
      </ToastProvider>
    </MemoryRouter>,
  );
}

const titles = () => screen.queryAllByRole("listitem").map((row) => row.textContent ?? "");

test("an answer overtaken by a filter change is dropped", async () => {
  const service = heldService();
  renderPage();
  await act(async () => {});
  fireEvent.click(screen.getByRole("button", { name: /^Unread/ }));
  await act(async () => {});
  await service.answer("unread=1", { items: [makeItem("fresh")] });
  await service.answer("", { items: [makeItem("old-all")], next: "old-all" });
  expect(titles()).toEqual([expect.stringContaining("Title fresh")]);
  expect(screen.queryByRole("button", { name: "Load more" })).toBeNull();
});

test("load more appends, and opening an unread bill under the unread filter lowers its chip", async () => {
  const service = heldService();
  renderPage();
  await act(async () => {});
  fireEvent.click(screen.getByRole("button", { name: /^Unread/ }));
  await act(async () => {});
  await service.answer("", { items: [] });
  const bill = makeItem("b1", { kind: "BILL_DUE", title: "Rent is due" });
  await service.answer("unread=1", { items: [bill], counts: { bills: 2, bank: 1 }, next: "b1" });
  expect(screen.getByRole("button", { name: "Bills 2" })).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "All 3" })).toHaveAttribute("aria-pressed", "true");

  fireEvent.click(screen.getByRole("button", { name: "Load more" }));
  await act(async () => {});
  await service.answer("unread=1&cursor=b1", {
    items: [makeItem("b2", { kind: "BILL_DUE" })],
    counts: { bills: 2, bank: 1 },
  });
  expect(titles()).toHaveLength(2);
  expect(screen.queryByRole("button", { name: "Load more" })).toBeNull();

  fireEvent.click(within(screen.getAllByRole("listitem")[0] as HTMLElement).getByRole("button"));
  expect(screen.getByRole("button", { name: "Bills 1" })).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Unread · 2" })).toBeInTheDocument();
});
