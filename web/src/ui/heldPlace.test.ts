import { describe, expect, test } from "vitest";
import { type KeptPlace, placeOf, rowsWithKeptPlaces, withPlaceOf } from "./heldPlace";

type Row = { id: string };
const keyOf = (row: Row) => row.id;
const list = (...ids: string[]) => ids.map((id) => ({ id }));
const drawn = (rows: { key: string; gone: boolean }[]) =>
  rows.map((row) => (row.gone ? `(${row.key})` : row.key));

/**
 * The places kept when `keys` are taken out in turn from a list that starts as `first`, each
 * pressed on the rows as drawn then (the earlier places kept, their rows already gone).
 */
function removedInTurn(first: readonly Row[], keys: readonly string[]): KeptPlace<Row>[] {
  let items = [...first];
  let kept: KeptPlace<Row>[] = [];
  for (const key of keys) {
    kept = withPlaceOf(kept, rowsWithKeptPlaces(items, keyOf, kept), key);
    items = items.filter((item) => item.id !== key);
  }
  return kept;
}

describe("rowsWithKeptPlaces", () => {
  test.each([
    ["nothing kept: the items as they are", [], list("a", "c", "d"), ["a", "c", "d"]],
    ["a kept row still there is drawn as itself", ["b"], list("a", "b", "c"), ["a", "b", "c"]],
    ["a kept row that went keeps its place", ["b"], list("a", "c", "d"), ["a", "(b)", "c", "d"]],
    ["the first row that went stays first", ["a"], list("b", "c", "d"), ["(a)", "b", "c", "d"]],
    ["the last row that went stays last", ["d"], list("a", "b", "c"), ["a", "b", "c", "(d)"]],
    [
      "when the row before it went too, it follows the nearest one still there",
      ["c"],
      list("a", "d"),
      ["a", "(c)", "d"],
    ],
    ["alone in the list, it keeps the list", ["b"], list(), ["(b)"]],
    [
      "a row that moved to another group (its key changed) keeps its old place",
      ["b"],
      list("a", "c", "d", "b2"),
      ["a", "(b)", "c", "d", "b2"],
    ],
    [
      "rows taken out in turn, each the next one down, all keep their places",
      ["a", "b"],
      list("c", "d"),
      ["(a)", "(b)", "c", "d"],
    ],
    [
      "three in turn from the middle down keep three places",
      ["b", "c", "d"],
      list("a", "e"),
      ["a", "(b)", "(c)", "(d)", "e"],
    ],
    [
      "taken out upwards, the later place goes before the earlier one",
      ["c", "b"],
      list("a", "d"),
      ["a", "(b)", "(c)", "d"],
    ],
    [
      "apart from each other, each keeps its own place",
      ["b", "d"],
      list("a", "c", "e"),
      ["a", "(b)", "c", "(d)", "e"],
    ],
    [
      "an earlier place is drawn while a later pressed row is still there",
      ["a", "b"],
      list("b", "c"),
      ["(a)", "b", "c"],
    ],
    [
      "once everything went, every place stays in its order",
      ["b", "a", "c"],
      list(),
      ["(a)", "(b)", "(c)"],
    ],
  ])("%s", (_name, keys, after, expected) => {
    const kept = removedInTurn(list("a", "b", "c", "d", "e"), keys);
    expect(drawn(rowsWithKeptPlaces(after, keyOf, kept))).toEqual(expected);
  });

  test("the kept row is drawn as it was", () => {
    const kept = placeOf(
      rowsWithKeptPlaces([{ id: "a", n: 1 }], (row) => row.id, []),
      "a",
    );
    expect(kept).not.toBeNull();
    expect(rowsWithKeptPlaces([], (row) => row.id, kept === null ? [] : [kept])).toEqual([
      { key: "a", item: { id: "a", n: 1 }, gone: true },
    ]);
  });

  test("a key that is not in the list keeps no place", () => {
    expect(placeOf(rowsWithKeptPlaces(list("a"), keyOf, []), "z")).toBeNull();
  });

  test("a row taken out again (put back, then out) is kept once, at its newest place", () => {
    const kept = removedInTurn(list("a", "b", "c"), ["b"]);
    const again = withPlaceOf(kept, rowsWithKeptPlaces(list("b", "a", "c"), keyOf, kept), "b");
    expect(again.map((place) => place.key)).toEqual(["b"]);
    expect(drawn(rowsWithKeptPlaces(list("a", "c"), keyOf, again))).toEqual(["(b)", "a", "c"]);
  });
});
