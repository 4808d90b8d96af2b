import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { type ConfirmRequest, useConfirmAsk } from "./useConfirmAsk";

/** A write that ends only when the test says so. */
function heldWrite() {
  let finish = () => {};
  const run = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
  return { act: run, finish: () => finish() };
}

function Asker({ requests, after }: { requests: ConfirmRequest[]; after: () => void }) {
  const { ask, dialog } = useConfirmAsk(after);
  return (
    <>
      {requests.map((request) => (
        <button key={request.title} type="button" onClick={() => ask(request)}>
          Ask {request.title}
        </button>
      ))}
      {dialog}
    </>
  );
}

const question = (title: string, act: () => Promise<unknown>): ConfirmRequest => ({
  title,
  body: "It cannot be undone.",
  confirmLabel: "Go ahead",
  success: `${title} done.`,
  act,
});

function renderAsker(requests: ConfirmRequest[]) {
  const after = vi.fn();
  render(
    <ToastProvider>
      <Asker requests={requests} after={after} />
    </ToastProvider>,
  );
  return { after, user: userEvent.setup() };
}

test("Escape closes the question while its write runs; the write still ends with its toast", async () => {
  const write = heldWrite();
  const { after, user } = renderAsker([question("Ban", write.act)]);
  await user.click(screen.getByRole("button", { name: "Ask Ban" }));
  await user.click(screen.getByRole("button", { name: "Go ahead" }));
  expect(screen.getByRole("button", { name: "Go ahead" })).toBeDisabled();

  await user.keyboard("{Escape}");
  expect(screen.queryByRole("dialog")).not.toBeInTheDocument();

  await act(async () => write.finish());
  expect(after).toHaveBeenCalledTimes(1);
  expect(await screen.findByText("Ban done.")).toBeInTheDocument();
});

test("a write that ends after a newer question opened leaves that question open and idle", async () => {
  const first = heldWrite();
  const { user } = renderAsker([question("Ban", first.act), question("Delete", vi.fn())]);
  await user.click(screen.getByRole("button", { name: "Ask Ban" }));
  await user.click(screen.getByRole("button", { name: "Go ahead" }));
  await user.click(screen.getByRole("button", { name: "Cancel" }));
  await user.click(screen.getByRole("button", { name: "Ask Delete" }));
  const newer = screen.getByRole("dialog", { name: "Delete" });
  expect(screen.getByRole("button", { name: "Go ahead" })).toBeEnabled();

  await act(async () => first.finish());
  expect(await screen.findByText("Ban done.")).toBeInTheDocument();
  expect(newer).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Go ahead" })).toBeEnabled();
});
