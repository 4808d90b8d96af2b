import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { ToastProvider } from "../ui/toast";
import { deleteValue, fetchValues, putValue } from "./api";
import { ValueHistory } from "./ValueHistory";

vi.mock("./api", () => ({ fetchValues: vi.fn(), putValue: vi.fn(), deleteValue: vi.fn() }));

const values = new Map<string, number>();

beforeEach(() => {
  vi.clearAllMocks();
  values.clear();
  values.set("2024-01-31", 100_000);
  values.set("2024-02-01", 120_000);
  vi.mocked(fetchValues).mockImplementation(async () =>
    [...values].map(([date, valueCents]) => ({ date, valueCents })),
  );
  vi.mocked(putValue).mockImplementation(async (_id, cents, date) => {
    values.set(date, cents);
  });
  vi.mocked(deleteValue).mockImplementation(async (_id, date) => {
    values.delete(date);
  });
});

async function editJanuaryTo(date: string) {
  const user = userEvent.setup();
  const onChanged = vi.fn();
  render(
    <ToastProvider>
      <ValueHistory account={{ id: "house/1" }} onChanged={onChanged} />
    </ToastProvider>,
  );
  await user.click(await screen.findByRole("button", { name: "Edit the value from 2024-01-31" }));
  const dateField = screen.getByLabelText("Date");
  await user.clear(dateField);
  await user.type(dateField, date);
  await user.click(screen.getByRole("button", { name: "Update value" }));
  return { user, onChanged };
}

describe("moving a value to another date", () => {
  test("onto a taken date asks first, then puts the new date and deletes the old one", async () => {
    const { user, onChanged } = await editJanuaryTo("2024-02-01");
    const question = screen.getByRole("dialog", { name: "Replace the existing value?" });
    expect(question).toHaveTextContent("2024-02-01 already has a value of $1,200.00.");
    expect(putValue).not.toHaveBeenCalled();
    await user.click(within(question).getByRole("button", { name: "Replace" }));
    await waitFor(() => expect(onChanged).toHaveBeenCalled());
    expect(vi.mocked(putValue).mock.calls).toEqual([["house/1", 100_000, "2024-02-01"]]);
    expect(vi.mocked(deleteValue).mock.calls).toEqual([["house/1", "2024-01-31"]]);
    expect(vi.mocked(putValue).mock.invocationCallOrder[0]).toBeLessThan(
      vi.mocked(deleteValue).mock.invocationCallOrder[0] ?? 0,
    );
    await waitFor(() => expect(screen.queryByText("2024-01-31")).not.toBeInTheDocument());
  });

  test("a failed delete of the old date says so beside the saved value; both dates stay", async () => {
    vi.mocked(deleteValue).mockRejectedValue(new Error("Service unavailable"));
    const { user } = await editJanuaryTo("2024-02-01");
    await user.click(screen.getByRole("button", { name: "Replace" }));
    expect(await screen.findByText("Couldn't remove the old entry")).toBeInTheDocument();
    expect(screen.getByText("Service unavailable")).toBeInTheDocument();
    expect(await screen.findByText("Balance updated")).toBeInTheDocument();
    expect(screen.getByText("2024-01-31")).toBeInTheDocument();
    expect(screen.getByText("2024-02-01")).toBeInTheDocument();
  });

  test("keeping the date sends one put and no delete", async () => {
    const { onChanged } = await editJanuaryTo("2024-01-31");
    await waitFor(() => expect(onChanged).toHaveBeenCalled());
    expect(putValue).toHaveBeenCalledTimes(1);
    expect(deleteValue).not.toHaveBeenCalled();
  });
});
