import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import type { HouseholdRole } from "../household/household";
import { LimitEditor } from "./LimitEditor";

const household = vi.hoisted(() => ({ role: "OWNER" as HouseholdRole }));
vi.mock("../household/HouseholdProvider", () => ({
  useHousehold: () => ({ data: { viewerRole: household.role } }),
}));

// A viewer's field is inert: it must not take the focus the guard then takes away, since
// leaving the field saves.
test.each<[HouseholdRole, boolean]>([
  ["OWNER", true],
  ["VIEWER", false],
])("for a %s the field takes the focus: %s", (role, focused) => {
  household.role = role;
  const onSave = vi.fn();
  render(<LimitEditor initialCents={10_000} saving={false} onSave={onSave} onCancel={() => {}} />);
  expect(screen.getByRole("textbox", { name: "Limit" }) === document.activeElement).toBe(focused);
});

// Every refused text reads the same: no second wording for exponents, hex or fractions of a cent.
test.each(["0.004", "0x10", "1e3", "lots"])("%j is refused with the one message", (typed) => {
  household.role = "OWNER";
  const onSave = vi.fn();
  render(<LimitEditor initialCents={null} saving={false} onSave={onSave} onCancel={() => {}} />);
  const field = screen.getByRole("textbox", { name: "Limit" });
  fireEvent.change(field, { target: { value: typed } });
  fireEvent.keyDown(field, { key: "Enter" });
  expect(screen.getByRole("alert")).toHaveTextContent(/^Enter an amount above zero$/);
  expect(onSave).not.toHaveBeenCalled();
});
