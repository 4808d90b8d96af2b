import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { openExternal } from "../desktop/links";
import { notify } from "../desktop/notify";
import type { NotificationChannel } from "./connectNotificationSocket";
import {
  NotificationsProvider,
  useNotifications,
  useOpenNotification,
} from "./NotificationsProvider";
import { makeItem } from "./testItems";
import type { NotificationItem } from "./types";

vi.mock("../desktop/notify", () => ({ notify: vi.fn(async () => {}) }));
vi.mock("../desktop/links", () => ({ openExternal: vi.fn(async () => {}) }));

type Handler = (payload?: unknown) => void;

function fakeChannel() {
  const handlers = new Map<string, Handler>();
  const channel = {
    on: (event: string, handler: Handler) => handlers.set(event, handler),
    close: vi.fn(),
  } satisfies NotificationChannel;
  const emit = (event: string, payload?: unknown) =>
    act(async () => {
      handlers.get(event)?.(payload);
    });
  return { channel, emit };
}

/** The service: a fixed list, read marks that succeed unless told otherwise. */
function fakeService(list: NotificationItem[], unreadCount: number, readStatus = 200) {
  const calls: string[] = [];
  vi.spyOn(window, "fetch").mockImplementation(async (input, init) => {
    const url = new URL(String(input));
    const call = `${init?.method ?? "GET"} ${url.pathname}`;
    calls.push(init?.body ? `${call} ${String(init.body)}` : call);
    if (call === "GET /api/notifications") {
      return Response.json({ items: list, unreadCount, nextCursor: null, counts: {} });
    }
    return Response.json({ ok: readStatus === 200 }, { status: readStatus });
  });
  return {
    calls,
    count: (prefix: string) => calls.filter((call) => call.startsWith(prefix)).length,
  };
}

let shown: NotificationItem | null = null;

function Probe({ stale }: { stale?: NotificationItem }) {
  const inbox = useNotifications();
  const open = useOpenNotification();
  const location = useLocation();
  return (
    <div>
      <output aria-label="unread">{inbox.unreadCount}</output>
      <output aria-label="version">{inbox.version}</output>
      <output aria-label="ids">{inbox.items.map((item) => item.id).join(",")}</output>
      <output aria-label="path">{location.pathname}</output>
      {inbox.items.map((item) => (
        <button key={item.id} type="button" onClick={() => open(item)}>
          open {item.id}
        </button>
      ))}
      {stale && (
        <button type="button" onClick={() => open(stale)}>
          open stale copy
        </button>
      )}
      <button type="button" onClick={() => shown && open(shown)}>
        open shown
      </button>
    </div>
  );
}

async function mount(channel: NotificationChannel, stale?: NotificationItem) {
  render(
    <MemoryRouter initialEntries={["/start"]}>
      <NotificationsProvider connect={() => channel}>
        <Probe stale={stale} />
      </NotificationsProvider>
    </MemoryRouter>,
  );
  await waitFor(() => expect(fetchCount()).toBeGreaterThan(0));
  await act(async () => {});
}

const fetchCount = () => vi.mocked(window.fetch).mock.calls.length;
const text = (label: string) => screen.getByLabelText(label).textContent;

beforeEach(() => {
  shown = null;
  vi.mocked(notify).mockClear();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe("pushes", () => {
  test("a new item is counted; its id again changes nothing; native only while unfocused", async () => {
    fakeService([makeItem("old")], 1);
    const { channel, emit } = fakeChannel();
    await mount(channel);
    const focused = vi.spyOn(document, "hasFocus").mockReturnValue(false);

    await emit("notification", makeItem("p1"));
    await emit("notification", makeItem("p1"));
    await emit("notification", makeItem("old"));
    expect(text("ids")).toBe("p1,old");
    expect(text("unread")).toBe("2");
    expect(text("version")).toBe("1");
    await waitFor(() => expect(notify).toHaveBeenCalledTimes(1));
    expect(notify).toHaveBeenCalledWith("Title p1", "Body p1");

    focused.mockReturnValue(true);
    await emit("notification", makeItem("p2"));
    expect(text("unread")).toBe("3");
    expect(notify).toHaveBeenCalledTimes(1);
  });

  test.each([
    ["alone", false, 1],
    ["while a focus asks again", true, 2],
  ])(
    "a payload without a title, %s, fetches the list, then steps the version once",
    async (_name, focus, fetches) => {
      const service = fakeService([], 0);
      const { channel, emit } = fakeChannel();
      await mount(channel);
      const before = service.count("GET /api/notifications");
      const pushed = emit("notification", { changed: true });
      // The focus's list overtakes the one the push asked for.
      if (focus) window.dispatchEvent(new Event("focus"));
      await pushed;
      await waitFor(() => expect(text("version")).toBe("1"));
      expect(service.count("GET /api/notifications")).toBe(before + fetches);
      expect(text("unread")).toBe("0");
    },
  );

  test("the first connection fetches nothing; each reconnection fetches once", async () => {
    const service = fakeService([], 0);
    const { channel, emit } = fakeChannel();
    await mount(channel);
    const before = service.count("GET /api/notifications");
    await emit("connect");
    expect(service.count("GET /api/notifications")).toBe(before);
    await emit("connect");
    await emit("connect");
    await waitFor(() => expect(service.count("GET /api/notifications")).toBe(before + 2));
  });
});

describe("opening", () => {
  test("lowers the count once, also when another view opens its stale copy", async () => {
    const item = makeItem("a", { href: "/budgets" });
    const service = fakeService([item], 3);
    const { channel } = fakeChannel();
    await mount(channel, item);
    fireEvent.click(screen.getByRole("button", { name: "open a" }));
    fireEvent.click(screen.getByRole("button", { name: "open stale copy" }));
    await act(async () => {});
    expect(text("unread")).toBe("2");
    expect(service.count("POST /api/notifications/read")).toBe(1);
    expect(service.calls).toContain('POST /api/notifications/read {"ids":["a"]}');
  });

  test("a failed read mark fetches the service's view again", async () => {
    const service = fakeService([makeItem("a")], 1, 500);
    const { channel } = fakeChannel();
    await mount(channel);
    const before = service.count("GET /api/notifications");
    fireEvent.click(screen.getByRole("button", { name: "open a" }));
    await waitFor(() => expect(service.count("GET /api/notifications")).toBe(before + 1));
    expect(text("unread")).toBe("1");
  });

  test.each([
    ["an in-app path", "/budgets?month=2026-03", "/budgets", null],
    ["a script address", "javascript:alert(1)", "/start", null],
    ["another origin without a scheme", "//evil.example/x", "/start", null],
    ["a web address", "https://talvik.app/x", "/start", "https://talvik.app/x"],
  ])("an href that is %s leads to %s", async (_label, href, path, opened) => {
    vi.mocked(openExternal).mockClear();
    shown = makeItem("x", { href, readAt: "2026-03-07T12:00:00.000Z" });
    fakeService([], 0);
    const { channel } = fakeChannel();
    await mount(channel);
    fireEvent.click(screen.getByRole("button", { name: "open shown" }));
    await act(async () => {});
    expect(text("path")).toBe(path);
    if (opened) expect(openExternal).toHaveBeenCalledWith(opened);
    else expect(openExternal).not.toHaveBeenCalled();
  });

  test("an item with a detail shows the panel and does not navigate", async () => {
    shown = makeItem("r", {
      kind: "RELEASE_NOTES",
      href: "/budgets",
      detail: {
        type: "release",
        markdown: "## New\n\n<b>raw</b> [x](javascript:alert(1))",
        link: "javascript:alert(1)",
      },
      readAt: "2026-03-07T12:00:00.000Z",
    });
    fakeService([], 0);
    const { channel } = fakeChannel();
    await mount(channel);
    fireEvent.click(screen.getByRole("button", { name: "open shown" }));
    const dialog = await screen.findByRole("dialog", { name: "Title r" });
    expect(text("path")).toBe("/start");
    expect(dialog.querySelector("b")).toBeNull();
    expect(screen.queryByRole("link", { name: "Open link" })).toBeNull();
    expect(dialog.querySelector('a[href^="javascript"]')).toBeNull();
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

function Lone() {
  useNotifications();
  return null;
}

test("useNotifications outside the provider says so", () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  expect(() => render(<Lone />)).toThrow(
    "useNotifications must be used inside NotificationsProvider",
  );
});

test("an older list answered after a newer one leaves the newer list shown", async () => {
  const held: ((list: NotificationItem[], unread: number) => void)[] = [];
  vi.spyOn(window, "fetch").mockImplementation(
    () =>
      new Promise<Response>((resolve) => {
        held.push((items, unreadCount) =>
          resolve(Response.json({ items, unreadCount, nextCursor: null, counts: {} })),
        );
      }),
  );
  const { channel } = fakeChannel();
  await mount(channel);
  fireEvent.focus(window);
  const [older, newer] = held;
  await act(async () => newer?.([makeItem("new")], 1));
  await act(async () => older?.([makeItem("old")], 5));
  expect(text("ids")).toBe("new");
  expect(text("unread")).toBe("1");
});
