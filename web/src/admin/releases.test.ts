import { describe, expect, test } from "vitest";
import {
  defaultReleaseVersion,
  emptyDraft,
  publishBody,
  publishLabel,
  readDraft,
  releaseAsItem,
  releaseDraftKey,
  releaseSummary,
  writeDraft,
} from "./releases";

describe("releaseSummary", () => {
  const long = `${"a".repeat(130)} bbbbbbbbbb cccc`;
  test.each([
    [
      "a heading, then a list with a bold word",
      "## What's new\n\n- Faster **bank** sync\n- Calmer theme\n\nMore later.",
      "Faster bank sync Calmer theme",
    ],
    [
      "a link keeps its text",
      "Read the [full notes](https://x.test/a) now.",
      "Read the full notes now.",
    ],
    [
      "an underscore inside a word goes",
      "snake_case and `code` > quote ~x~",
      "snakecase and code quote x",
    ],
    ["numbered items and blank-line spaces", "#Title\n \n1. one\n2.  two", "one two"],
    ["only headings", "# A\n\n## B", ""],
    ["exactly 140 characters stays whole", "x".repeat(140), "x".repeat(140)],
    ["200 characters are cut at 139 plus an ellipsis", "y".repeat(200), `${"y".repeat(139)}…`],
    ["trailing blanks before the cut are trimmed", long, `${"a".repeat(130)} bbbbbbbb…`],
  ])("%s", (_name, markdown, summary) => {
    expect(releaseSummary(markdown)).toBe(summary);
  });
});

test.each([
  [[], "2026.03.07"],
  [["2026.03.07"], "2026.03.07.1"],
  [["2026.03.07", "2026.03.07.1"], "2026.03.07.2"],
  [["1.4", "2026.03.07.1"], "2026.03.07"],
])("defaultReleaseVersion with %j taken is %s", (taken, version) => {
  expect(defaultReleaseVersion(taken, new Date(2026, 2, 7, 23, 30))).toBe(version);
});

function memoryStorage(initial?: string): Storage {
  const map = new Map<string, string>();
  if (initial !== undefined) map.set(releaseDraftKey, initial);
  return {
    get length() {
      return map.size;
    },
    clear: () => map.clear(),
    getItem: (key) => map.get(key) ?? null,
    key: () => null,
    removeItem: (key) => void map.delete(key),
    setItem: (key, value) => void map.set(key, value),
  };
}

const refusing = {
  ...memoryStorage(),
  getItem: () => {
    throw new Error("denied");
  },
  setItem: () => {
    throw new Error("denied");
  },
} satisfies Storage;

test.each([
  ["no entry", memoryStorage(), null],
  ["text that is not JSON", memoryStorage("{nope"), null],
  ["JSON that is not an object", memoryStorage("5"), null],
  ["a refusing storage", refusing, null],
  [
    "non-string fields count as empty",
    memoryStorage(JSON.stringify({ version: 3, title: "T", markdown: null, extra: "x" })),
    { ...emptyDraft, title: "T" },
  ],
])("readDraft: %s", (_name, storage, draft) => {
  expect(readDraft(storage)).toEqual(draft);
});

test("a written draft reads back; a refusing storage is ignored", () => {
  const storage = memoryStorage();
  const draft = { version: "1.5", title: "T", markdown: "M", link: "" };
  writeDraft(draft, storage);
  expect(readDraft(storage)).toEqual(draft);
  expect(() => writeDraft(draft, refusing)).not.toThrow();
});

test("the publish label and body", () => {
  expect(publishLabel(null)).toBe("Publish");
  expect(publishLabel({ users: 120, emails: 40, held: 20 })).toBe("Publish to 100 users");
  expect(publishLabel({ users: 1_201, emails: 0, held: 0 })).toBe("Publish to 1,201 users");
  expect(publishBody({ version: " 1.5 ", title: " T ", markdown: " M\n", link: "   " })).toEqual({
    version: "1.5",
    title: "T",
    markdown: " M\n",
  });
  expect(publishBody({ ...emptyDraft, link: " https://x.test " }).link).toBe("https://x.test");
});

test("a release becomes the notification users got", () => {
  const item = releaseAsItem({
    id: "rel-1",
    version: "1.4",
    title: "",
    markdown: "Hello",
    link: null,
    publishedAt: "2026-01-01T00:00:00Z",
    publishedBy: null,
    reach: 3,
  });
  expect(item).toEqual({
    id: "rel-1",
    kind: "RELEASE_NOTES",
    title: "Untitled release",
    body: "Hello",
    href: null,
    detail: { type: "release", markdown: "Hello", link: null },
    readAt: null,
    createdAt: "2026-01-01T00:00:00Z",
  });
});
