import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { type ReactNode, useState } from "react";
import { describe, expect, it, test, vi } from "vitest";
import { calendarMonthOf, monthTitle } from "./calendar";
import { DateField } from "./DateField";
import { useEscapeLayer } from "./useEscapeLayer";

function Harness({
  initial = "",
  spy,
  ...days
}: {
  initial?: string;
  spy?: (value: string) => void;
  firstDay?: string;
  lastDay?: string;
}) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <label htmlFor="when">When</label>
      <DateField
        id="when"
        value={value}
        onChange={(next) => {
          spy?.(next);
          setValue(next);
        }}
        {...days}
      />
      <button type="button">Elsewhere</button>
    </>
  );
}

/** Stands for a dialog around the field: a layer opened before the calendar. */
function OuterLayer({ onEscape, children }: { onEscape: () => void; children: ReactNode }) {
  useEscapeLayer(onEscape);
  return <>{children}</>;
}

function FormHarness({
  onSubmit,
  children = <button type="submit">Save</button>,
}: {
  onSubmit: (value: string) => void;
  /** The form's other controls; a Save button unless given. */
  children?: ReactNode;
}) {
  const [value, setValue] = useState("");
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit(value);
      }}
    >
      <label htmlFor="when">When</label>
      <DateField id="when" value={value} onChange={setValue} />
      {children}
    </form>
  );
}

const field = () => screen.getByLabelText<HTMLInputElement>("When");
const toggle = () => screen.getByRole("button", { name: "Open the calendar" });
const openCalendar = () => userEvent.click(toggle());

describe("typed dates", () => {
  test.each([
    ["3/5/2024", "2024-03-05"],
    ["2024-3-5", "2024-03-05"],
    ["12/31/2025", "2025-12-31"],
    ["2024-02-30", "2024-02-30"],
    ["next week", "next week"],
  ])("%j reads as %j once the field is left", async (typed, shown) => {
    render(<Harness />);
    await userEvent.type(field(), typed);
    expect(field()).toHaveValue(typed);
    await userEvent.tab();
    expect(field()).toHaveValue(shown);
  });

  test.each(["3/5/2027", "2027-3-5"])(
    "%j submitted by Enter reaches the form as 2027-03-05",
    async (typed) => {
      const submitted = vi.fn();
      render(<FormHarness onSubmit={submitted} />);
      await userEvent.type(field(), `${typed}{Enter}`);
      expect(submitted.mock.calls).toEqual([["2027-03-05"]]);
      expect(field()).toHaveValue("2027-03-05");
    },
  );

  // Enter in the field submits only what a click could: the form's first submit button when it
  // is enabled (also when something else, such as the read-only guard, switched it off in the
  // page), or, without any submit button, a form whose only text field is this one.
  test.each<{ case: string; form: () => ReactNode; submits: boolean }>([
    {
      case: "a disabled Save",
      form: () => (
        <button type="submit" disabled>
          Save
        </button>
      ),
      submits: false,
    },
    {
      case: "a Save switched off outside React",
      form: () => (
        <button type="submit" ref={(button) => button?.setAttribute("disabled", "")}>
          Save
        </button>
      ),
      submits: false,
    },
    {
      case: "a disabled first submit button before an enabled one",
      form: () => (
        <>
          <button type="submit" disabled>
            Save
          </button>
          <button type="submit">Save and add another</button>
        </>
      ),
      submits: false,
    },
    {
      case: "no submit button and another text field",
      form: () => <input aria-label="Note" />,
      submits: false,
    },
    { case: "no submit button and no other text field", form: () => null, submits: true },
    { case: "an enabled Save", form: () => <button type="submit">Save</button>, submits: true },
  ])("Enter with $case submits: $submits", async ({ form, submits }) => {
    const submitted = vi.fn();
    render(<FormHarness onSubmit={submitted}>{form()}</FormHarness>);
    await userEvent.type(field(), "3/5/2027{Enter}");
    expect(submitted.mock.calls).toEqual(submits ? [["2027-03-05"]] : []);
    expect(field()).toHaveValue("2027-03-05");
  });

  it("passes every keystroke as typed", async () => {
    const spy = vi.fn();
    render(<Harness spy={spy} />);
    await userEvent.type(field(), "3/5");
    expect(spy.mock.calls.map(([text]) => text)).toEqual(["3", "3/", "3/5"]);
  });
});

describe("calendar popover", () => {
  it("opens on the field's month with its day highlighted, and picking a day closes it", async () => {
    render(<Harness initial="2026-07-15" />);
    expect(toggle()).toHaveAttribute("aria-expanded", "false");
    await openCalendar();
    expect(toggle()).toHaveAttribute("aria-expanded", "true");
    expect(screen.getByText("July 2026")).toBeInTheDocument();
    // No entrance animation on the popover.
    expect(screen.getByRole("button", { name: "Clear" }).parentElement).not.toHaveClass("pop");
    expect(screen.getByRole("button", { name: "15" })).toHaveClass("text-accent");
    expect(screen.getByRole("button", { name: "14" })).not.toHaveClass("text-accent");
    await userEvent.click(screen.getByRole("button", { name: "Next month" }));
    await userEvent.click(screen.getByRole("button", { name: "3" }));
    expect(field()).toHaveValue("2026-08-03");
    expect(screen.queryByText("August 2026")).not.toBeInTheDocument();
    expect(toggle()).toHaveAttribute("aria-expanded", "false");
  });

  it("reads a month-first date for its month and steps back across a year", async () => {
    render(<Harness initial="1/20/2026" />);
    await openCalendar();
    await userEvent.click(screen.getByRole("button", { name: "Previous month" }));
    expect(screen.getByText("December 2025")).toBeInTheDocument();
  });

  it("shows the current month without a highlight when the text is unreadable", async () => {
    render(<Harness initial="soon" />);
    await openCalendar();
    expect(screen.getByText(monthTitle(calendarMonthOf(null, new Date())))).toBeInTheDocument();
    const days = screen.getAllByRole("button").filter((b) => /^\d+$/.test(b.textContent ?? ""));
    expect(days.length).toBeGreaterThanOrEqual(28);
    expect(days.filter((b) => b.classList.contains("text-accent"))).toHaveLength(0);
  });

  it("empties the field with Clear", async () => {
    render(<Harness initial="2026-07-15" />);
    await openCalendar();
    await userEvent.click(screen.getByRole("button", { name: "Clear" }));
    expect(field()).toHaveValue("");
    expect(screen.queryByRole("button", { name: "Clear" })).not.toBeInTheDocument();
  });

  it("closes on a press outside, on Escape, and on the toggle, keeping Escape from the layer around it", async () => {
    const outerEscape = vi.fn();
    render(
      <OuterLayer onEscape={outerEscape}>
        <Harness initial="2026-07-15" />
      </OuterLayer>,
    );
    await openCalendar();
    // A press inside the popover leaves it open.
    fireEvent.pointerDown(screen.getByText("July 2026"));
    expect(screen.getByText("July 2026")).toBeInTheDocument();
    fireEvent.pointerDown(screen.getByRole("button", { name: "Elsewhere" }));
    expect(screen.queryByText("July 2026")).not.toBeInTheDocument();

    await openCalendar();
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByText("July 2026")).not.toBeInTheDocument();
    expect(outerEscape).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Open the calendar" })).toHaveFocus();

    await openCalendar();
    await openCalendar();
    expect(screen.queryByText("July 2026")).not.toBeInTheDocument();
    await userEvent.keyboard("{Escape}");
    expect(outerEscape).toHaveBeenCalledTimes(1);
  });

  it("offers only the days from its first to its last day", async () => {
    render(<Harness initial="2026-07-15" firstDay="2026-07-10" lastDay="2026-08-08" />);
    await openCalendar();
    const day = (n: string) => screen.getByRole("button", { name: n });
    expect(day("9")).toBeDisabled();
    expect(day("10")).toBeEnabled();
    expect(screen.getByRole("button", { name: "Previous month" })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Next month" }));
    expect(day("8")).toBeEnabled();
    expect(day("9")).toBeDisabled();
    expect(screen.getByRole("button", { name: "Next month" })).toBeDisabled();
    await userEvent.click(day("9"));
    expect(field()).toHaveValue("2026-07-15");
    await userEvent.click(day("8"));
    expect(field()).toHaveValue("2026-08-08");
  });
});
