import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { expect, test, vi } from "vitest";
import type { NotificationsApi } from "../../notifications/NotificationsProvider";
import { makeItem } from "../../notifications/testItems";
import { NotificationBell } from "./NotificationBell";
import { badgeText } from "./navigation";

const inbox: { current?: NotificationsApi } = {};
vi.mock("../../notifications/NotificationsProvider", () => ({
  useNotifications: () => inbox.current,
  useOpenNotification: () => vi.fn(),
}));

function withInbox(unreadCount: number, items = [makeItem("a")]) {
  inbox.current = {
    items,
    unreadCount,
    loading: false,
    version: 0,
    refresh: vi.fn(),
    markRead: vi.fn(),
    markAllRead: vi.fn(async () => {}),
    openItem: vi.fn(),
    closeItem: vi.fn(),
  };
  render(
    <MemoryRouter>
      <NotificationBell />
    </MemoryRouter>,
  );
}

test.each([
  [0, null],
  [1, "1"],
  [9, "9"],
  [10, "9+"],
  [12, "9+"],
])("%i unread shows the badge %s", (count, badge) => {
  expect(badgeText(count)).toBe(badge);
});

test("the button names the full count while the badge is capped", () => {
  withInbox(12);
  const bell = screen.getByRole("button", { name: "Notifications, 12 unread" });
  expect(bell).toHaveTextContent("9+");
  fireEvent.click(bell);
  fireEvent.click(screen.getByRole("button", { name: "Mark all read" }));
  expect(inbox.current?.markAllRead).toHaveBeenCalledOnce();
});

test("nothing unread: no badge, no mark-all, and an empty list says so", () => {
  withInbox(0, []);
  const bell = screen.getByRole("button", { name: "Notifications, 0 unread" });
  expect(bell).toHaveTextContent("");
  fireEvent.click(bell);
  expect(screen.getByRole("dialog", { name: "Notifications" })).toHaveTextContent(
    "You're all caught up.",
  );
  expect(screen.queryByRole("button", { name: "Mark all read" })).toBeNull();
});

test("Escape closes the panel and gives the focus back to the bell; a press outside closes it", () => {
  withInbox(1);
  const bell = screen.getByRole("button", { name: "Notifications, 1 unread" });
  fireEvent.click(bell);
  screen.getByRole("button", { name: "Mark all read" }).focus();
  fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
  expect(screen.queryByRole("dialog")).toBeNull();
  expect(bell).toHaveFocus();

  fireEvent.click(bell);
  fireEvent.pointerDown(screen.getByRole("dialog", { name: "Notifications" }));
  expect(screen.getByRole("dialog", { name: "Notifications" })).toBeInTheDocument();
  fireEvent.pointerDown(document.body);
  expect(screen.queryByRole("dialog")).toBeNull();
});
