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
  sent: 0,
  answered: 0,
  ...extra,
});

describe("noteWithRecord", () => {
  test.each([
    ["the first record", null, "new", "new"],
    ["a record without a note", null, null, ""],
    ["a record over an untouched box", draft({ sent: 2 }), "new", "new"],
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
    ["typed text", draft({ typed: "new", sent: 1 }), { text: "new", number: 2 }],
    ["an emptied box", draft({ typed: "" }), { text: "", number: 1 }],
    [
      "a box whose save failed",
      draft({ saved: null, typed: "mine", sent: 1 }),
      { text: "mine", number: 2 },
    ],
    ["a box whose save failed, typed back to the record's note", draft({ saved: null }), null],
    [
      "a box typed back to the record's note while another text is saving",
      draft({ saved: "mine", sending: 1, sent: 1 }),
      { text: "old", number: 2 },
    ],
  ])("%s", (_label, before, save) => {
    const sending = noteToSend(before);
    expect(sending?.save ?? null).toEqual(save);
    if (save)
      expect(sending?.draft).toEqual({
        ...before,
        saved: save.text,
        sending: before.sending + 1,
        sent: save.number,
      });
  });

  test("sends once when asked twice", () => {
    const first = noteToSend(draft({ typed: "new" }));
    expect(first && noteToSend(first.draft)).toBeNull();
  });
});

describe("noteSaveEnded", () => {
  // "one" went as save 1, then "two" as save 2; both are out.
  const out = draft({ saved: "two", typed: "two", sending: 2, sent: 2 });
  const one = { text: "one", number: 1 };
  const two = { text: "two", number: 2 };

  const wentThrough = (save: typeof one) => ({ answered: save.number, record: save.text });

  test.each([
    ["the newest save answered", out, two, true, { sending: 1, ...wentThrough(two) }, true],
    // The newer save may yet fail: until then the older one's text is what the service holds.
    ["an older save answered first", out, one, true, { sending: 1, ...wentThrough(one) }, true],
    ["an older save answered last", { ...out, answered: 2 }, one, true, { sending: 1 }, false],
    [
      "the newest save failed: its text is unsent",
      out,
      two,
      false,
      { sending: 1, saved: null },
      false,
    ],
    ["an older save failed: the newer text stands", out, one, false, { sending: 1 }, false],
  ])("%s", (_label, before, save, ok, change, newest) => {
    expect(noteSaveEnded(before, save, ok)).toEqual({ draft: { ...before, ...change }, newest });
  });

  test("after the newer save failed, the older one's text is what the box is held against", () => {
    const failed = noteSaveEnded(out, two, false).draft;
    const ended = noteSaveEnded(noteWithTyping(failed, "old"), one, true).draft;
    expect(noteToSend(ended)?.save).toEqual({ text: "old", number: 3 });
    expect(noteToSend(noteWithTyping(ended, "one"))).toBeNull();
  });
});

test("text typed while a save is out survives the save's answer and is sent next", () => {
  const sending = noteToSend(noteWithTyping(draft(), "Dinner"));
  if (!sending) throw new Error("nothing sent");
  const typed = noteWithTyping(sending.draft, "Dinner with Ann");
  const ended = noteSaveEnded(typed, sending.save, true);
  expect(ended.newest).toBe(true);
  const answered = noteWithRecord(ended.draft, "Dinner");
  expect(answered.typed).toBe("Dinner with Ann");
  expect(noteToSend(answered)?.save).toEqual({ text: "Dinner with Ann", number: 2 });
});
