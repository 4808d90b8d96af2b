import { beforeEach, describe, expect, test } from "vitest";
import { collapsedGroupsKey, collapsedGroupsStore } from "./collapsedGroupsStore";

beforeEach(() => localStorage.clear());

describe("collapsed groups store", () => {
  test.each([
    ["absent", null, []],
    ["not JSON", "{", []],
    ["an object", '{"a":true}', []],
    ["a mixed array", '[1,"item-1",null]', ["item-1"]],
  ])("reads %s", (_what, stored, expected) => {
    if (stored !== null) localStorage.setItem(collapsedGroupsKey, stored);
    expect([...collapsedGroupsStore.read()]).toEqual(expected);
  });

  test("collapse all and expand all keep the manual kinds", () => {
    collapsedGroupsStore.write(new Set(["PROPERTY", "item-1"]));
    collapsedGroupsStore.setAll(["item-1", "item-2"], true);
    expect([...collapsedGroupsStore.read()].sort()).toEqual(["PROPERTY", "item-1", "item-2"]);
    collapsedGroupsStore.setAll(["item-1", "item-2"], false);
    expect([...collapsedGroupsStore.read()]).toEqual(["PROPERTY"]);
  });

  test("a toggle keeps what another card stored meanwhile", () => {
    collapsedGroupsStore.toggle("item-1");
    localStorage.setItem(collapsedGroupsKey, JSON.stringify(["item-1", "CASH"]));
    expect([...collapsedGroupsStore.toggle("item-1")]).toEqual(["CASH"]);
  });
});
