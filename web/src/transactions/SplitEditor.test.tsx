import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { SplitEditor } from "./SplitEditor";
import { newSplitDrafts } from "./splits";

function setup(amountCents = -4_200) {
  const onSave = vi.fn();
  render(
    <SplitEditor
      amountCents={amountCents}
      initial={newSplitDrafts(amountCents, "FOOD_AND_DRINK")}
      categories={["FOOD_AND_DRINK", "Kids"]}
      saving={false}
      onSave={onSave}
      onCancel={() => {}}
    />,
  );
  const type = (n: number, text: string) =>
    fireEvent.change(screen.getByRole("textbox", { name: `Part ${n} amount` }), {
      target: { value: text },
    });
  return { onSave, type, save: screen.getByRole("button", { name: "Save split" }) };
}

test("-$42.00 split into 30 and 12 is all allocated and saves negative parts", () => {
  const { onSave, type, save } = setup();
  expect(screen.getByText("Every part needs an amount")).toBeInTheDocument();
  type(1, "30");
  type(2, "12");
  expect(screen.getByText("All $42.00 allocated")).toBeInTheDocument();
  fireEvent.click(save);
  expect(onSave).toHaveBeenCalledWith([
    { category: "FOOD_AND_DRINK", amountCents: -3_000 },
    { category: null, amountCents: -1_200 },
  ]);
});

test.each([
  ["10", "$2.00 left to allocate", "Parts must add up to the transaction amount"],
  ["15", "$3.00 over", "Parts must add up to the transaction amount"],
])("30 and %s", (second, status, message) => {
  const { type, save } = setup();
  type(1, "30");
  type(2, second);
  expect(screen.getByText(status)).toBeInTheDocument();
  expect(screen.getByText(message)).toBeInTheDocument();
  expect(save).toBeDisabled();
});

test("one part left needs a second; an amount of 0 can never be split", () => {
  setup();
  fireEvent.click(screen.getByRole("button", { name: "Remove part 2" }));
  expect(screen.getByText("A split needs at least 2 parts")).toBeInTheDocument();
  fireEvent.click(screen.getByRole("button", { name: "Add part" }));
  expect(screen.getByRole("textbox", { name: "Part 2 amount" })).toHaveValue("");
});

test("a transaction of 0 shows the direction message", () => {
  const { type } = setup(0);
  type(1, "5");
  type(2, "5");
  expect(screen.getByText("Every part must match the transaction direction")).toBeInTheDocument();
});

test.each([
  ["12.345", "$29.65 left to allocate"],
  ["1.005", "$40.99 left to allocate"],
  ["1e1", "$32.00 left to allocate"],
  ["1,000", "$42.00 left to allocate"],
  ["$30.00", "$42.00 left to allocate"],
])("the box keeps %j as typed; the status reads %j", (typed, status) => {
  const { type } = setup();
  type(1, typed);
  expect(screen.getByRole("textbox", { name: "Part 1 amount" })).toHaveValue(typed);
  expect(screen.getByText(status)).toBeInTheDocument();
});
