import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { apiRequest } from "../api/client";
import { useAdminData, useAdminList } from "./useAdminData";

vi.mock("../api/client", async (original) => ({
  ...(await original<typeof import("../api/client")>()),
  apiRequest: vi.fn(),
}));

type Pending = { path: string; resolve: (value: unknown) => void; reject: (error: Error) => void };
let pending: Pending[] = [];

beforeEach(() => {
  pending = [];
  vi.mocked(apiRequest).mockClear();
  vi.mocked(apiRequest).mockImplementation(
    (path: string) =>
      new Promise((resolve, reject) => {
        pending.push({ path, resolve, reject });
      }),
  );
});

const row = (id: string) => ({ id });
const parseRow = (value: unknown) =>
  typeof value === "object" && value && "id" in value && typeof value.id === "string"
    ? { id: value.id }
    : null;

async function answer(path: string, body: unknown) {
  const at = pending.findIndex((request) => request.path === path);
  const request = pending.splice(at, 1)[0];
  if (!request) throw new Error(`no request for ${path}`);
  await act(async () => request.resolve(body));
}

async function fail(path: string, message: string) {
  const at = pending.findIndex((request) => request.path === path);
  const request = pending.splice(at, 1)[0];
  if (!request) throw new Error(`no request for ${path}`);
  await act(async () => request.reject(new Error(message)));
}

function renderList(path: string) {
  return renderHook(({ p }) => useAdminList(p, parseRow), { initialProps: { p: path } });
}

test("a double Load more fetches the next cursor once and appends each row once", async () => {
  const { result } = renderList("/api/admin/users");
  await answer("/api/admin/users", { rows: [row("a"), row("b")], next: "2" });
  act(() => {
    result.current.loadMore();
    result.current.loadMore();
  });
  expect(pending.map((request) => request.path)).toEqual(["/api/admin/users?after=2"]);
  await answer("/api/admin/users?after=2", { rows: [row("b"), row("c")], next: null });
  expect(result.current.rows.map((r) => r.id)).toEqual(["a", "b", "c"]);
  expect(result.current.next).toBeNull();
});

test("a late page after a new path or a reload is dropped, and a reload drops appended pages", async () => {
  const { result, rerender } = renderList("/api/admin/users");
  await answer("/api/admin/users", { rows: [row("a")], next: "1" });
  act(() => result.current.loadMore());
  rerender({ p: "/api/admin/users?q=x" });
  await answer("/api/admin/users?q=x", { rows: [row("x")], next: null });
  await answer("/api/admin/users?after=1", { rows: [row("late")], next: null });
  expect(result.current.rows.map((r) => r.id)).toEqual(["x"]);

  rerender({ p: "/api/admin/users" });
  await answer("/api/admin/users", { rows: [row("a")], next: "1" });
  act(() => result.current.loadMore());
  await answer("/api/admin/users?after=1", { rows: [row("b")], next: null });
  expect(result.current.rows.map((r) => r.id)).toEqual(["a", "b"]);
  act(() => void result.current.reload());
  await answer("/api/admin/users", { rows: [row("a")], next: "1" });
  expect(result.current.rows.map((r) => r.id)).toEqual(["a"]);
  expect(result.current.next).toBe("1");
});

test("a failed page keeps the rows and shows its error until the next first page", async () => {
  const { result } = renderList("/api/admin/users");
  await answer("/api/admin/users", { rows: [row("a")], next: "1" });
  act(() => result.current.loadMore());
  await fail("/api/admin/users?after=1", "Service down");
  expect(result.current.rows.map((r) => r.id)).toEqual(["a"]);
  expect(result.current.error).toBe("Service down");
  expect(result.current.next).toBe("1");
  act(() => void result.current.reload());
  await answer("/api/admin/users", { rows: [row("a")], next: null });
  expect(result.current.error).toBeNull();
});

test("overlapping reloads of one path apply only the newest answer; a failure drops the data", async () => {
  const { result } = renderHook(() => useAdminData("/api/admin/system", (value) => value));
  await answer("/api/admin/system", "first");
  act(() => void result.current.reload());
  act(() => void result.current.reload());
  expect(pending).toHaveLength(2);
  const [older, newer] = pending.splice(0);
  await act(async () => newer?.resolve("newest"));
  await act(async () => older?.resolve("older"));
  expect(result.current.data).toBe("newest");
  act(() => void result.current.reload());
  await fail("/api/admin/system", "Nope");
  expect(result.current.data).toBeNull();
  expect(result.current.error).toBe("Nope");
});

test("an empty path sends nothing", async () => {
  const { result } = renderHook(() => useAdminData("", (value) => value));
  await waitFor(() => expect(result.current.loading).toBe(false));
  expect(apiRequest).not.toHaveBeenCalled();
});
