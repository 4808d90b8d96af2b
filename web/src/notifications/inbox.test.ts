import { describe, expect, test } from "vitest";
import { type InboxState, withAllRead, withPush, withReadMarks } from "./inbox";
import { makeItem } from "./testItems";
import type { NotificationItem } from "./types";

const now = "2026-03-07T15:00:00.000Z";
const inbox = (items: NotificationItem[], unreadCount: number): InboxState => ({
  items,
  unreadCount,
  loading: false,
  version: 0,
});

describe("withPush", () => {
  test("an eleventh item drops the oldest while the count still rises", () => {
    let state = inbox([], 0);
    for (let i = 1; i <= 11; i++) state = withPush(state, makeItem(`n${i}`));
    expect(state.items.map((item) => item.id)).toEqual([
      "n11",
      "n10",
      "n9",
      "n8",
      "n7",
      "n6",
      "n5",
      "n4",
      "n3",
      "n2",
    ]);
    expect(state.unreadCount).toBe(11);
    expect(state.version).toBe(11);
  });
});

describe("withReadMarks", () => {
  const unread = makeItem("a");
  const read = makeItem("b", { readAt: "2026-03-07T13:00:00.000Z" });
  const none = new Set<string>();

  test.each([
    ["an unread item", ["a"], undefined, 4],
    ["an item already read", ["b"], undefined, 5],
    ["an already-read item even with a count", ["b"], 1, 5],
    ["an id outside the list without a count", ["zz"], undefined, 5],
    ["an id outside the list with the count 1", ["zz"], 1, 4],
    ["the same id twice", ["a", "a"], undefined, 4],
  ])("%s", (_label, ids, count, expected) => {
    const { state } = withReadMarks(inbox([unread, read], 5), ids, none, now, count);
    expect(state.unreadCount).toBe(expected);
  });

  test("sets the time on the unread item and never goes below 0", () => {
    const { state, marked } = withReadMarks(inbox([unread], 0), ["a"], none, now, 1);
    expect(state.unreadCount).toBe(0);
    expect(state.items[0]?.readAt).toBe(now);
    expect(marked).toEqual(["a"]);
  });

  test("an id this page marked before is never subtracted again", () => {
    const { state, marked } = withReadMarks(inbox([], 3), ["zz"], new Set(["zz"]), now, 1);
    expect(state.unreadCount).toBe(3);
    expect(marked).toEqual([]);
  });

  test("mark all read clears the count and marks every unread item", () => {
    const state = withAllRead(inbox([unread, read], 7), now);
    expect(state.unreadCount).toBe(0);
    expect(state.items.map((item) => item.readAt)).toEqual([now, read.readAt]);
  });
});
