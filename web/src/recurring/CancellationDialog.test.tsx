import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { recurringStream } from "../planning/testStreams";
import { ToastProvider } from "../ui/toast";
import { saveLifecycle } from "./api";
import { CancellationDialog } from "./CancellationDialog";

vi.mock("./api", () => ({ saveLifecycle: vi.fn() }));

test.each([
  ["a note of blanks goes as it stands", "   ", "   "],
  ["a note goes as typed", " Called them ", " Called them "],
  ["an empty note goes as null", "", null],
])("%s", async (_case, typed, sent) => {
  vi.mocked(saveLifecycle).mockReset().mockResolvedValue();
  const onSaved = vi.fn();
  render(
    <ToastProvider>
      <CancellationDialog
        stream={recurringStream({ id: "netflix", lifecycle: "CANCELLING", cancelNote: "Old" })}
        onSaved={onSaved}
        onCancel={vi.fn()}
      />
    </ToastProvider>,
  );
  fireEvent.change(screen.getByLabelText("Note"), { target: { value: typed } });
  fireEvent.click(screen.getByRole("button", { name: "Save" }));
  await waitFor(() => expect(onSaved).toHaveBeenCalled());
  expect(saveLifecycle).toHaveBeenCalledWith("netflix", {
    lifecycle: "CANCELLING",
    cancelEffective: null,
    cancelNote: sent,
  });
});
