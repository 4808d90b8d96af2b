import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import * as api from "./api";
import { makeDetail } from "./testDetails";
import { useTransactionDetail } from "./useTransactionDetail";

vi.mock("./api", () => ({ fetchTransaction: vi.fn(), updateTransaction: vi.fn() }));

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(api.fetchTransaction).mockResolvedValue(makeDetail("a", { note: "old" }));
  vi.mocked(api.updateTransaction).mockResolvedValue(makeDetail("a", { note: "new" }));
});

test.each([
  ["typed text is sent", "new", [["a", { note: "new" }]]],
  ["an untouched note is not", "old", []],
])("as the holder goes, %s", async (_label, typed, sends) => {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ToastProvider>{children}</ToastProvider>
  );
  const { result, unmount } = renderHook(() => useTransactionDetail("a", vi.fn()), { wrapper });
  await waitFor(() => expect(result.current.note).toBe("old"));
  act(() => result.current.typeNote(typed));
  unmount();
  expect(vi.mocked(api.updateTransaction).mock.calls).toEqual(sends);
});
