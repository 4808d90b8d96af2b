import { act, renderHook } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { pendingAnswers } from "../test/pendingAnswers";
import { fetchItems, fetchManualGroups } from "./api";
import { testItem } from "./testAccounts";
import type { ManualGroup, PlaidItem } from "./types";
import { useAccountsData } from "./useAccountsData";

vi.mock("./api", () => ({ fetchItems: vi.fn(), fetchManualGroups: vi.fn() }));

const group = (label: string): ManualGroup => ({
  kind: "CASH",
  label,
  totalCents: 0,
  accounts: [],
});

let items: ReturnType<typeof pendingAnswers<PlaidItem[]>>;
let groups: ReturnType<typeof pendingAnswers<ManualGroup[]>>;
beforeEach(() => {
  items = pendingAnswers();
  groups = pendingAnswers();
  vi.mocked(fetchItems).mockImplementation(items.send);
  vi.mocked(fetchManualGroups).mockImplementation(groups.send);
});

test("each list shows as its answer arrives; the load ends once both have", async () => {
  const { result } = renderHook(() => useAccountsData());
  await act(async () => items.answer(0)?.resolve([testItem({ id: "Chase" })]));
  expect(result.current).toMatchObject({ items: [{ id: "Chase" }], groups: [], loading: true });
  await act(async () => groups.answer(0)?.resolve([group("Cash")]));
  expect(result.current).toMatchObject({ groups: [{ label: "Cash" }], loading: false });
});

test("a success replaces its list and clears its error; a failure keeps the list it had", async () => {
  const { result } = renderHook(() => useAccountsData());
  await act(async () => items.answer(0)?.reject(new Error("Banks are down")));
  await act(async () => groups.answer(0)?.resolve([group("Cash")]));
  expect(result.current).toMatchObject({ itemsError: "Banks are down", groupsError: null });

  await act(async () => void result.current.load());
  await act(async () => items.answer(1)?.resolve([testItem({ id: "Chase" })]));
  expect(result.current).toMatchObject({ items: [{ id: "Chase" }], itemsError: null });
  await act(async () => groups.answer(1)?.reject(new Error("Manual is down")));
  expect(result.current).toMatchObject({
    groups: [{ label: "Cash" }],
    groupsError: "Manual is down",
  });
});

test("an answer to an overtaken load is never shown", async () => {
  const { result } = renderHook(() => useAccountsData());
  await act(async () => void result.current.load());
  await act(async () => items.answer(1)?.resolve([testItem({ id: "Newer" })]));
  await act(async () => groups.answer(1)?.resolve([group("Newer")]));
  await act(async () => items.answer(0)?.resolve([testItem({ id: "Older" })]));
  await act(async () => groups.answer(0)?.reject(new Error("Too late")));
  expect(result.current).toMatchObject({
    items: [{ id: "Newer" }],
    groups: [{ label: "Newer" }],
    groupsError: null,
    loading: false,
  });
});
