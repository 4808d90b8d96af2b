import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { bulkCategorize } from "./api";
import { BulkBar } from "./BulkBar";

vi.mock("../household/HouseholdProvider", () => ({ useHousehold: () => ({ data: null }) }));
vi.mock("./api", () => ({ bulkCategorize: vi.fn(async () => ({ skipped: 0 })) }));

beforeEach(() => vi.mocked(bulkCategorize).mockClear());

function renderBar() {
  const onApplied = vi.fn();
  render(
    <ToastProvider>
      <BulkBar
        selectedIds={new Set(["a", "b"])}
        categories={[]}
        onClear={() => {}}
        onApplied={onApplied}
      />
    </ToastProvider>,
  );
  return { onApplied, input: screen.getByRole("textbox", { name: "New category" }) };
}

test.each<[string, (input: HTMLElement) => void]>([
  ["Set", () => fireEvent.click(screen.getByRole("button", { name: "Set" }))],
  ["Enter", (input) => fireEvent.keyDown(input, { key: "Enter" })],
])("%s sends the typed text as typed, blanks and all", async (_name, apply) => {
  const { onApplied, input } = renderBar();
  fireEvent.change(input, { target: { value: " Date night " } });
  apply(input);
  expect(bulkCategorize).toHaveBeenCalledWith(["a", "b"], " Date night ");
  await waitFor(() => expect(onApplied).toHaveBeenCalledWith(" Date night ", { skipped: 0 }));
  expect(input).toHaveValue("");
});

test("a text of blanks sends nothing", () => {
  const { input } = renderBar();
  fireEvent.change(input, { target: { value: "   " } });
  expect(screen.getByRole("button", { name: "Set" })).toBeDisabled();
  fireEvent.keyDown(input, { key: "Enter" });
  expect(bulkCategorize).not.toHaveBeenCalled();
});
