import { expect, test } from "vitest";
import { neighbourId, sortKeysOf } from "./adminColumns";

const rows = [{ id: "a" }, { id: "b" }, { id: "c" }];

test.each([
  ["no selection, down", null, 1, "a"],
  ["no selection, up", null, -1, "a"],
  ["unknown selection", "zz", 1, "a"],
  ["middle, down", "b", 1, "c"],
  ["middle, up", "b", -1, "a"],
  ["last row, down", "c", 1, "c"],
  ["first row, up", "a", -1, "a"],
])("neighbourId: %s", (_name, selected, step, expected) => {
  expect(neighbourId(rows, selected, step)).toBe(expected);
});

test("neighbourId of an empty list is none; sortKeysOf lists sortable columns", () => {
  expect(neighbourId([], null, 1)).toBeNull();
  expect(
    sortKeysOf([
      { header: "User", cell: () => null, sort: "name" },
      { header: "Role", cell: () => null },
      { header: "Joined", cell: () => null, sort: "createdAt" },
    ]),
  ).toEqual(["name", "createdAt"]);
});
