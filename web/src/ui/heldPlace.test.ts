import { describe, expect, test } from "vitest";
import { placeOf, rowsWithKeptPlace } from "./heldPlace";

type Row = { id: string };
const keyOf = (row: Row) => row.id;
const list = (...ids: string[]) => ids.map((id) => ({ id }));
const drawn = (rows: { key: string; gone: boolean }[]) =>
  rows.map((row) => (row.gone ? `(${row.key})` : row.key));

describe("rowsWithKeptPlace", () => {
  const before = rowsWithKeptPlace(list("a", "b", "c", "d"), keyOf, null);

  test.each([
    ["nothing kept: the items as they are", null, list("a", "c", "d"), ["a", "c", "d"]],
    ["a kept row still there is drawn as itself", "b", list("a", "b", "c"), ["a", "b", "c"]],
    ["a kept row that went keeps its place", "b", list("a", "c", "d"), ["a", "(b)", "c", "d"]],
    ["the first row that went stays first", "a", list("b", "c", "d"), ["(a)", "b", "c", "d"]],
    ["the last row that went stays last", "d", list("a", "b", "c"), ["a", "b", "c", "(d)"]],
    [
      "when the row before it went too, it follows the nearest one still there",
      "c",
      list("a", "d"),
      ["a", "(c)", "d"],
    ],
    ["alone in the list, it keeps the list", "b", list(), ["(b)"]],
    [
      "a row that moved to another group (its key changed) keeps its old place",
      "b",
      list("a", "c", "d", "b2"),
      ["a", "(b)", "c", "d", "b2"],
    ],
  ])("%s", (_name, key, after, expected) => {
    const kept = key === null ? null : placeOf(before, key);
    expect(drawn(rowsWithKeptPlace(after, keyOf, kept))).toEqual(expected);
  });

  test("the kept row is drawn as it was", () => {
    const kept = placeOf(
      rowsWithKeptPlace([{ id: "a", n: 1 }], (row) => row.id, null),
      "a",
    );
    expect(rowsWithKeptPlace([], (row) => row.id, kept)).toEqual([
      { key: "a", item: { id: "a", n: 1 }, gone: true },
    ]);
  });

  test("a key that is not in the list keeps no place", () => {
    expect(placeOf(before, "z")).toBeNull();
  });
});
