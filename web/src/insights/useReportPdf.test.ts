import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { useReportPdf } from "./useReportPdf";

vi.mock("../api/session", () => ({ authInit: () => ({ credentials: "include" }) }));

type Answer = { resolve: (response: Response) => void; reject: (error: Error) => void };
let answers: Map<string, Answer>;
let made: string[];
let revoked: string[];

beforeEach(() => {
  answers = new Map();
  made = [];
  revoked = [];
  vi.spyOn(window, "fetch").mockImplementation(
    (input) =>
      new Promise((resolve, reject) => {
        const month = /monthly\/([^/]+)\/pdf/.exec(String(input))?.[1] ?? "";
        answers.set(decodeURIComponent(month), { resolve, reject });
      }),
  );
  let n = 0;
  URL.createObjectURL = vi.fn(() => {
    const url = `blob:${++n}`;
    made.push(url);
    return url;
  });
  URL.revokeObjectURL = vi.fn((url: string) => {
    revoked.push(url);
  });
});
afterEach(() => {
  vi.restoreAllMocks();
});

const pdf = () => new Response(new Blob(["%PDF-1.4"]), { status: 200 });

test.each([
  [401, "Not signed in"],
  [500, "HTTP 500"],
])("status %i fails with %s", async (status, text) => {
  const { result } = renderHook(() => useReportPdf("2026-09"));
  answers.get("2026-09")?.resolve(new Response("{}", { status }));
  await waitFor(() => expect(result.current).toEqual({ url: null, error: text }));
});

test("a network failure keeps its own message", async () => {
  const { result } = renderHook(() => useReportPdf("2026-09"));
  answers.get("2026-09")?.reject(new TypeError("Load failed"));
  await waitFor(() => expect(result.current.error).toBe("Load failed"));
});

test("switching months keeps the last month's document and revokes every other URL", async () => {
  const { result, rerender, unmount } = renderHook(({ month }) => useReportPdf(month), {
    initialProps: { month: "2026-07" as string | null },
  });
  await act(async () => answers.get("2026-07")?.resolve(pdf()));
  expect(result.current.url).toBe("blob:1");

  rerender({ month: "2026-08" });
  expect(revoked).toEqual(["blob:1"]);
  rerender({ month: "2026-09" });
  await act(async () => answers.get("2026-09")?.resolve(pdf()));
  expect(result.current.url).toBe("blob:2");
  // August's document arrives late: it is made and revoked at once, never shown.
  await act(async () => answers.get("2026-08")?.resolve(pdf()));
  expect(result.current.url).toBe("blob:2");
  expect(revoked).toEqual(["blob:1", "blob:3"]);

  unmount();
  expect(revoked).toEqual(["blob:1", "blob:3", "blob:2"]);
  expect(made).toHaveLength(3);
});

test("no month fetches nothing", () => {
  const { result } = renderHook(() => useReportPdf(null));
  expect(window.fetch).not.toHaveBeenCalled();
  expect(result.current).toEqual({ url: null, error: null });
});
