import { describe, expect, test } from "vitest";
import {
  type NoteDraft,
  noteSaveEnded,
  noteToSend,
  noteWithRecord,
  noteWithTyping,
} from "./noteDraft";

const draft = (extra: Partial<NoteDraft> = {}): NoteDraft => ({
  record: "old",
  saved: "old",
  typed: "old",
  sending: 0,
  ...extra,
});

describe("noteWithRecord", () => {
  test.each([
    ["the first record", null, "new", "new"],
    ["a record without a note", null, null, ""],
    ["a record over an untouched box", draft(), "new", "new"],
    ["a record over unsent typing", draft({ typed: "mine" }), "new", "mine"],
    [
      "a record while a save is out",
      draft({ saved: "mine", typed: "mine", sending: 1 }),
      "new",
      "mine",
    ],
    ["a record after a failed save", draft({ saved: null, typed: "mine" }), "new", "mine"],
  ])("%s", (_label, before, note, box) => {
    const after = noteWithRecord(before, note);
    expect(after.typed).toBe(box);
    if (box === (note ?? "")) expect(after).toEqual(draft({ record: box, saved: box, typed: box }));
    else expect(after).toEqual({ ...before, record: note });
  });
});

describe("noteToSend", () => {
  test.each([
    ["an untouched box", draft(), null],
    ["typed text", draft({ typed: "new" }), { text: "new" }],
    ["an emptied box", draft({ typed: "" }), { text: "" }],
    ["a box whose save failed", draft({ saved: null, typed: "mine" }), { text: "mine" }],
    ["a box whose save failed, typed back to the record's note", draft({ saved: null }), null],
    [
      "a box typed back to the record's note while another text is saving",
      draft({ saved: "mine", sending: 1 }),
      { text: "old" },
    ],
  ])("%s", (_label, before, save) => {
    const sending = noteToSend(before);
    expect(sending?.save ?? null).toEqual(save);
    if (save)
      expect(sending?.draft).toEqual({
        ...before,
        saved: save.text,
        sending: before.sending + 1,
      });
  });

  test("sends once when asked twice", () => {
    const first = noteToSend(draft({ typed: "new" }));
    expect(first && noteToSend(first.draft)).toBeNull();
  });
});

describe("noteSaveEnded", () => {
  // "one" went, then "two"; both are out.
  const out = draft({ saved: "two", typed: "two", sending: 2 });
  const one = { text: "one" };
  const two = { text: "two" };

  test.each([
    // While "one" is out, the box is held against "two", so nothing goes twice.
    ["the older save answered first", out, one, true, { sending: 1, record: "one" }],
    ["the newer save answered first", out, two, true, { sending: 1, record: "two", saved: "two" }],
    // Every answer is the record as it comes; "two" then differs from it and goes again.
    [
      "the older save answered last",
      { ...out, sending: 1, record: "two" },
      one,
      true,
      { sending: 0, record: "one", saved: "one" },
    ],
    ["the newer save failed: its text is unsent", out, two, false, { sending: 1, saved: null }],
    ["the older save failed: the newer text stands", out, one, false, { sending: 1 }],
  ])("%s", (_label, before, save, ok, change) => {
    expect(noteSaveEnded(before, save, ok)).toEqual({ ...before, ...change });
  });

  test("the newer text goes again once the older save's answer came last", () => {
    const answered = noteSaveEnded(noteSaveEnded(out, two, true), one, true);
    expect(noteToSend(answered)?.save).toEqual({ text: "two" });
  });

  test("after the newer save failed, the older one's text is what the box is held against", () => {
    const failed = noteSaveEnded(out, two, false);
    const ended = noteSaveEnded(noteWithTyping(failed, "old"), one, true);
    expect(noteToSend(ended)?.save).toEqual({ text: "old" });
    expect(noteToSend(noteWithTyping(ended, "one"))).toBeNull();
  });
});

describe("three overlapping saves, one of them failing, ending in every order", () => {
  const texts = ["one", "two", "three"] as const;
  type Text = (typeof texts)[number];
  const orders: Text[][] = texts.flatMap((first) =>
    texts
      .filter((second) => second !== first)
      .map((second) => [first, second, ...texts.filter((t) => t !== first && t !== second)]),
  );
  const cases = orders.flatMap((order) =>
    texts.map((failed) => {
      // The service holds the text of the last successful answer; the box holds "three".
      const held = order.filter((text) => text !== failed).at(-1);
      return [order.join(", "), failed, order, held] as const;
    }),
  );

  test.each(cases)("answers %s, %s failing", (_label, failed, order, held) => {
    let typed = draft();
    for (const text of texts) {
      const sending = noteToSend(noteWithTyping(typed, text));
      if (!sending) throw new Error(`"${text}" was not sent`);
      typed = sending.draft;
    }
    const ended = order.reduce(
      (state, text) => noteSaveEnded(state, { text }, text !== failed),
      typed,
    );
    expect(ended).toMatchObject({ record: held, typed: "three", sending: 0 });
    // The next blur or close sends "three" unless the service already holds it.
    expect(noteToSend(ended)?.save ?? null).toEqual(held === "three" ? null : { text: "three" });
  });
});

test("text typed while a save is out survives the save's answer and is sent next", () => {
  const sending = noteToSend(noteWithTyping(draft(), "Dinner"));
  if (!sending) throw new Error("nothing sent");
  const typed = noteWithTyping(sending.draft, "Dinner with Ann");
  const answered = noteWithRecord(noteSaveEnded(typed, sending.save, true), "Dinner");
  expect(answered.typed).toBe("Dinner with Ann");
  expect(noteToSend(answered)?.save).toEqual({ text: "Dinner with Ann" });
});
