import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter, useLocation, useNavigationType } from "react-router";
import { afterEach, expect, test, vi } from "vitest";
import {
  chosenSort,
  patchedQuery,
  readSort,
  useDebouncedUrlParam,
  useUrlParam,
  useUrlParams,
  useUrlSort,
} from "./useUrlParams";

afterEach(() => {
  vi.useRealTimers();
});

const fallback = { key: "createdAt", dir: "desc" } as const;
const allowed = ["name", "createdAt"];

test.each([
  ["nothing given", "", fallback],
  ["an allowed sort", "?sort=name&dir=asc", { key: "name", dir: "asc" }],
  ["a key not allowed", "?sort=email&dir=asc", { key: "createdAt", dir: "asc" }],
  ["a direction not known", "?sort=name&dir=up", { key: "name", dir: "desc" }],
])("readSort: %s", (_name, search, expected) => {
  expect(readSort(new URLSearchParams(search), fallback, allowed)).toEqual(expected);
});

test("chosenSort flips the active key and starts another at asc", () => {
  expect(chosenSort({ key: "name", dir: "asc" }, "name")).toEqual({ key: "name", dir: "desc" });
  expect(chosenSort({ key: "name", dir: "desc" }, "name")).toEqual({ key: "name", dir: "asc" });
  expect(chosenSort({ key: "name", dir: "desc" }, "createdAt")).toEqual({
    key: "createdAt",
    dir: "asc",
  });
});

test("patchedQuery sets filled keys and removes empty ones", () => {
  expect(patchedQuery("?a=1&b=2", { a: "", b: "3", c: "x y", d: null })).toBe("?b=3&c=x+y");
  expect(patchedQuery("?a=1", { a: null })).toBe("");
});

function withRouter(initial: string) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <MemoryRouter initialEntries={["/admin", initial]} initialIndex={1}>
      {children}
    </MemoryRouter>
  );
  return { wrapper };
}

test("filter changes replace the history entry and two patches in a row both count", () => {
  const { wrapper } = withRouter("/admin/users?q=x");
  const { result } = renderHook(
    () => {
      const [params, set] = useUrlParams();
      const location = useLocation();
      return { params, set, location, type: useNavigationType() };
    },
    { wrapper },
  );
  act(() => {
    result.current.set({ verified: "yes" });
    result.current.set({ q: "" });
  });
  expect(result.current.location.search).toBe("?verified=yes");
  expect(result.current.type).toBe("REPLACE");
});

test("useUrlSort writes sort and dir", () => {
  const { wrapper } = withRouter("/admin/users?sort=name&dir=asc");
  const { result } = renderHook(
    () => ({ sort: useUrlSort("createdAt", "desc", allowed), location: useLocation() }),
    { wrapper },
  );
  expect(result.current.sort[0]).toEqual({ key: "name", dir: "asc" });
  act(() => result.current.sort[1]("name"));
  expect(result.current.location.search).toBe("?sort=name&dir=desc");
  act(() => result.current.sort[1]("createdAt"));
  expect(result.current.location.search).toBe("?sort=createdAt&dir=asc");
  // Two choices before the page draws again: the second flips what the first wrote.
  act(() => {
    result.current.sort[1]("name");
    result.current.sort[1]("name");
  });
  expect(result.current.location.search).toBe("?sort=name&dir=desc");
});

test("the debounced parameter follows 250 ms after the last change", () => {
  vi.useFakeTimers();
  const { wrapper } = withRouter("/admin/users");
  const { result } = renderHook(() => ({ q: useDebouncedUrlParam("q"), location: useLocation() }), {
    wrapper,
  });
  act(() => result.current.q[1]("ol"));
  act(() => vi.advanceTimersByTime(200));
  act(() => result.current.q[1]("oli"));
  act(() => vi.advanceTimersByTime(200));
  expect(result.current.q[0]).toBe("oli");
  expect(result.current.location.search).toBe("");
  act(() => vi.advanceTimersByTime(50));
  expect(result.current.location.search).toBe("?q=oli");
});

test("a search written after Escape closed the drawer keeps it closed", () => {
  vi.useFakeTimers();
  const { wrapper } = withRouter("/admin/users?id=u-twostep");
  const { result } = renderHook(
    () => ({ id: useUrlParam("id"), q: useDebouncedUrlParam("q"), location: useLocation() }),
    { wrapper },
  );
  act(() => result.current.q[1]("@talvik.test"));
  // Escape and the delayed write land before the page draws again.
  act(() => {
    result.current.id[1](null);
    vi.advanceTimersByTime(250);
  });
  expect(result.current.id[0]).toBe("");
  expect(result.current.location.search).toBe("?q=%40talvik.test");
});
