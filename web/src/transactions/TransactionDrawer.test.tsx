import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import * as api from "./api";
import { TransactionDrawer } from "./TransactionDrawer";
import { makeDetail as detail } from "./testDetails";
import type { TransactionDetail } from "./types";

vi.mock("./api", () => ({
  fetchTransaction: vi.fn(),
  updateTransaction: vi.fn(),
  saveSplit: vi.fn(),
  removeSplit: vi.fn(),
  unpairTransfer: vi.fn(),
}));

function deferred<T>() {
  let resolve: (value: T) => void = () => {};
  const promise = new Promise<T>((r) => {
    resolve = r;
  });
  return { promise, resolve };
}

const callbacks = () => ({
  onClose: vi.fn(),
  onChanged: vi.fn(),
  onUnpaired: vi.fn(),
  onSplitChanged: vi.fn(),
  onManualEdited: vi.fn(),
  onManualDeleted: vi.fn(),
});

function drawer(id: string, props = callbacks()) {
  return (
    <ToastProvider>
      <TransactionDrawer transactionId={id} categories={["FOOD_AND_DRINK"]} {...props} />
    </ToastProvider>
  );
}

beforeEach(() => {
  vi.clearAllMocks();
  // Reduced motion: closing calls onClose at once.
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: query.includes("reduce") }));
});
afterEach(() => {
  vi.unstubAllGlobals();
});

test("an answer for a transaction no longer open is dropped", async () => {
  const first = deferred<TransactionDetail>();
  vi.mocked(api.fetchTransaction).mockImplementation((id) =>
    id === "a" ? first.promise : Promise.resolve(detail("b")),
  );
  const view = render(drawer("a"));
  view.rerender(drawer("b"));
  await screen.findByText("Merchant b");
  await act(async () => first.resolve(detail("a")));
  expect(screen.queryByText("Merchant a")).toBeNull();
  expect(screen.getByText("Merchant b")).toBeInTheDocument();
});

test("Escape closes the confirmation alone, then the drawer, sending the typed note first", async () => {
  vi.mocked(api.fetchTransaction).mockResolvedValue(
    detail("a", { splits: [{ category: "FOOD_AND_DRINK", amountCents: -4_200 }], note: "old" }),
  );
  vi.mocked(api.updateTransaction).mockResolvedValue(detail("a", { note: "new" }));
  const props = callbacks();
  render(drawer("a", props));
  fireEvent.click(await screen.findByRole("button", { name: "Remove split" }));
  await screen.findByRole("dialog", { name: "Remove this split?" });
  fireEvent.keyDown(document, { key: "Escape" });
  expect(screen.queryByRole("dialog", { name: "Remove this split?" })).toBeNull();
  expect(props.onClose).not.toHaveBeenCalled();

  fireEvent.change(screen.getByRole("textbox", { name: "Note" }), { target: { value: "new" } });
  fireEvent.keyDown(document, { key: "Escape" });
  expect(props.onClose).toHaveBeenCalled();
  expect(api.updateTransaction).toHaveBeenCalledWith("a", { note: "new" });
});

test("a note left as it was is not sent on blur; an emptied one is sent as an empty text", async () => {
  vi.mocked(api.fetchTransaction).mockResolvedValue(detail("a", { note: "keep" }));
  vi.mocked(api.updateTransaction).mockResolvedValue(detail("a", { note: "" }));
  render(drawer("a"));
  const note = await screen.findByRole("textbox", { name: "Note" });
  fireEvent.blur(note);
  expect(api.updateTransaction).not.toHaveBeenCalled();
  fireEvent.change(note, { target: { value: "" } });
  fireEvent.blur(note);
  expect(api.updateTransaction).toHaveBeenCalledWith("a", { note: "" });
});

test("after a failed save, the note is held against the record's: typed back, it is not sent", async () => {
  vi.mocked(api.fetchTransaction).mockResolvedValue(detail("a", { note: "keep" }));
  vi.mocked(api.updateTransaction).mockRejectedValue(new Error("Service down"));
  render(drawer("a"));
  const note = await screen.findByRole("textbox", { name: "Note" });
  fireEvent.change(note, { target: { value: "new" } });
  fireEvent.blur(note);
  await screen.findByText("Service down");
  fireEvent.blur(note);
  expect(api.updateTransaction).toHaveBeenCalledTimes(2);
  await screen.findByText("×2");
  fireEvent.change(note, { target: { value: "keep" } });
  fireEvent.blur(note);
  expect(api.updateTransaction).toHaveBeenCalledTimes(2);
});

describe("text typed while a note is saving", () => {
  // "Dinner" is saving when " with Ann" is typed.
  async function typeWhileSaving() {
    const saves = [0, 1, 2].map(() => deferred<TransactionDetail>());
    vi.mocked(api.fetchTransaction).mockResolvedValue(detail("a"));
    let calls = 0;
    vi.mocked(api.updateTransaction).mockImplementation(
      () => saves[calls++]?.promise ?? Promise.reject(new Error("a fourth save")),
    );
    const props = callbacks();
    render(drawer("a", props));
    const note = await screen.findByRole("textbox", { name: "Note" });
    fireEvent.change(note, { target: { value: "Dinner" } });
    fireEvent.blur(note);
    fireEvent.change(note, { target: { value: "Dinner with Ann" } });
    return {
      note,
      onChanged: props.onChanged,
      answer: (n: 0 | 1, text: string) => saves[n]?.resolve(detail("a", { note: text })),
    };
  }

  test("stays when the older save answers, and is sent on the next blur", async () => {
    const { note, answer } = await typeWhileSaving();
    await act(async () => answer(0, "Dinner"));
    expect(note).toHaveValue("Dinner with Ann");
    fireEvent.blur(note);
    expect(api.updateTransaction).toHaveBeenLastCalledWith("a", { note: "Dinner with Ann" });
  });

  test("goes again at the next blur when the older save's answer arrives last", async () => {
    const { note, onChanged, answer } = await typeWhileSaving();
    fireEvent.blur(note);
    expect(api.updateTransaction).toHaveBeenCalledTimes(2);
    await act(async () => answer(1, "Dinner with Ann"));
    await act(async () => answer(0, "Dinner"));
    // The older answer is what the service holds now: it is the record.
    expect(onChanged).toHaveBeenLastCalledWith(expect.objectContaining({ note: "Dinner" }));
    expect(note).toHaveValue("Dinner with Ann");
    fireEvent.blur(note);
    expect(api.updateTransaction).toHaveBeenCalledTimes(3);
    expect(api.updateTransaction).toHaveBeenLastCalledWith("a", { note: "Dinner with Ann" });
  });
});

test("paired and pending transactions offer no split", async () => {
  vi.mocked(api.fetchTransaction).mockResolvedValue(
    detail("a", {
      pairId: "p",
      pairedWith: { accountName: "Savings", date: "2024-01-05", amountCents: 4_200 },
    }),
  );
  render(drawer("a"));
  await screen.findByRole("button", { name: "Unpair" });
  expect(screen.queryByRole("button", { name: "Split transaction" })).toBeNull();
});

describe("a write answered without the transaction", () => {
  beforeEach(() => {
    vi.mocked(api.fetchTransaction).mockResolvedValue(detail("a", { note: "old" }));
    vi.mocked(api.updateTransaction).mockResolvedValue(null);
    vi.mocked(api.saveSplit).mockResolvedValue(null);
  });

  test.each([
    [
      "hiding asks for the transaction again",
      async () => fireEvent.click(await screen.findByRole("button", { name: "Hide from ledger" })),
      2,
    ],
    [
      "a split saved closes the editor and asks for the transaction again",
      async () => {
        fireEvent.click(await screen.findByRole("button", { name: "Split transaction" }));
        for (const [n, text] of [
          [1, "30"],
          [2, "12"],
        ] as const) {
          fireEvent.change(screen.getByRole("textbox", { name: `Part ${n} amount` }), {
            target: { value: text },
          });
        }
        fireEvent.click(screen.getByRole("button", { name: "Save split" }));
      },
      2,
    ],
    [
      "a note sent on blur stays as typed",
      async () => {
        const note = await screen.findByRole("textbox", { name: "Note" });
        fireEvent.change(note, { target: { value: "new" } });
        fireEvent.blur(note);
      },
      1,
    ],
  ])("%s and keeps what it shows", async (_, write, loads) => {
    const props = callbacks();
    render(drawer("a", props));
    await write();
    await act(async () => {});
    expect(api.fetchTransaction).toHaveBeenCalledTimes(loads);
    expect(props.onChanged).not.toHaveBeenCalled();
    expect(screen.queryByText(/undefined|NaN/)).toBeNull();
    expect(screen.queryByRole("button", { name: "Save split" })).toBeNull();
    expect(screen.getByRole("textbox", { name: "Note" })).toHaveValue(loads === 1 ? "new" : "old");
  });
});

test("opening another transaction sends the first one's typed note and starts the second afresh", async () => {
  vi.mocked(api.fetchTransaction).mockImplementation((id) =>
    Promise.resolve(
      id === "a"
        ? detail("a", { splits: [{ category: "FOOD_AND_DRINK", amountCents: -4_200 }] })
        : detail("b", { note: "b's note" }),
    ),
  );
  vi.mocked(api.updateTransaction).mockResolvedValue(detail("a", { note: "typed" }));
  const view = render(drawer("a"));
  fireEvent.change(await screen.findByRole("textbox", { name: "Note" }), {
    target: { value: "typed" },
  });
  fireEvent.click(screen.getByRole("button", { name: "Remove split" }));
  await screen.findByRole("dialog", { name: "Remove this split?" });

  view.rerender(drawer("b"));
  await screen.findByText("Merchant b");
  expect(api.updateTransaction).toHaveBeenCalledWith("a", { note: "typed" });
  expect(screen.queryByRole("dialog", { name: "Remove this split?" })).toBeNull();
  expect(screen.getByRole("textbox", { name: "Note" })).toHaveValue("b's note");
});

test("the logo stays when it fails to load: no initials in its place", async () => {
  vi.mocked(api.fetchTransaction).mockResolvedValue(
    detail("a", { logoUrl: "https://logos.example/a.png" }),
  );
  const view = render(drawer("a"));
  await screen.findByText("Merchant a");
  const logo = view.container.ownerDocument.querySelector('img[src="https://logos.example/a.png"]');
  if (!logo) throw new Error("no logo");
  fireEvent.error(logo);
  expect(logo.isConnected).toBe(true);
  expect(screen.queryByText("MA")).toBeNull();
});

test("Hide from ledger waits for a note that is saving", async () => {
  const save = deferred<TransactionDetail>();
  vi.mocked(api.fetchTransaction).mockResolvedValue(detail("a"));
  vi.mocked(api.updateTransaction).mockReturnValue(save.promise);
  render(drawer("a"));
  const note = await screen.findByRole("textbox", { name: "Note" });
  const hide = screen.getByRole("button", { name: "Hide from ledger" });
  expect(hide).toBeEnabled();
  fireEvent.change(note, { target: { value: "Dinner" } });
  fireEvent.blur(note);
  expect(hide).toBeDisabled();
  await act(async () => save.resolve(detail("a", { note: "Dinner" })));
  expect(hide).toBeEnabled();
});

test("a failed reload shows its error alone, not the record it had", async () => {
  vi.mocked(api.fetchTransaction)
    .mockResolvedValueOnce(
      detail("a", {
        pairId: "p",
        pairedWith: { accountName: "Savings", date: "2024-01-05", amountCents: 4_200 },
      }),
    )
    .mockRejectedValueOnce(new Error("Service down"));
  vi.mocked(api.unpairTransfer).mockResolvedValue(undefined);
  render(drawer("a"));
  fireEvent.click(await screen.findByRole("button", { name: "Unpair" }));
  await screen.findByText("Service down");
  expect(screen.queryByText("Merchant a")).toBeNull();
  expect(screen.queryByRole("textbox", { name: "Note" })).toBeNull();
  expect(screen.queryByRole("button", { name: "Hide from ledger" })).toBeNull();
  expect(screen.getByRole("button", { name: "Close" })).toBeInTheDocument();
});
