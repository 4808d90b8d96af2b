import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { PasswordInput } from "../ui/PasswordInput";
import { PasswordChecklist, StrengthMeter } from "./StrengthMeter";
import { useEmailTaken } from "./useEmailTaken";

describe("PasswordInput", () => {
  test.each([
    [undefined, "Show password", "-1", null],
    ["new password", "Show new password", null, "pw"],
  ])("with label %s", (label, name, tabIndex, controls) => {
    render(<PasswordInput id="pw" label={label} defaultValue="secret" />);
    const button = screen.getByRole("button", { name });
    expect(button.getAttribute("tabindex")).toBe(tabIndex);
    expect(button.getAttribute("aria-controls")).toBe(controls);
    const input = document.getElementById("pw");
    expect(input).toHaveAttribute("type", "password");
    fireEvent.click(button);
    expect(input).toHaveAttribute("type", "text");
    expect(button).toHaveAccessibleName(name.replace("Show", "Hide"));
  });

  test("a controlled field follows its owner", () => {
    const onToggle = vi.fn();
    render(<PasswordInput id="pw" visible onToggle={onToggle} disabled />);
    expect(document.getElementById("pw")).toHaveAttribute("type", "text");
    expect(screen.getByRole("button", { name: "Hide password" })).toBeDisabled();
  });
});

describe("strength display", () => {
  const bars = () => [...document.querySelectorAll("[data-filled]")];
  const filled = () => bars().filter((bar) => bar.getAttribute("data-filled") === "true");

  test.each([
    [0, "Very weak", 0, "bg-negative"],
    [1, "Very weak", 1, "bg-negative"],
    [2, "Weak", 2, "bg-warning"],
    [3, "Good", 3, "bg-positive"],
    [4, "Strong", 4, "bg-positive"],
  ])("score %i reads %s with %i bars", (score, label, count, colour) => {
    render(<StrengthMeter strength={{ score, hint: "Add another word" }} />);
    expect(screen.getByText(label)).toBeInTheDocument();
    expect(filled()).toHaveLength(count);
    for (const bar of filled()) expect(bar).toHaveClass(colour);
    expect(screen.queryByText("Add another word") !== null).toBe(score < 3);
  });

  test("nothing while the strength is unknown; the checklist judges length and strength", () => {
    const { container } = render(<StrengthMeter strength={null} />);
    expect(container).toBeEmptyDOMElement();
    render(<PasswordChecklist password="0123456789" strength={{ score: 2, hint: null }} />);
    const items = screen.getAllByRole("listitem").map((item) => item.getAttribute("data-met"));
    expect(items).toEqual(["true", "false"]);
  });
});

function Probe({ email }: { email: string }) {
  return <p>{useEmailTaken(email) ? "taken" : "free"}</p>;
}

describe("useEmailTaken", () => {
  const fetchMock = vi.fn<typeof fetch>();
  beforeEach(() => {
    vi.useFakeTimers();
    fetchMock.mockReset();
    fetchMock.mockResolvedValue(Response.json({ taken: true }));
    vi.stubGlobal("fetch", fetchMock);
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  test("asks once, 500 ms after the last change, and only for a plausible address", async () => {
    const { rerender } = render(<Probe email="a@b" />);
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(fetchMock).not.toHaveBeenCalled();
    for (const email of ["a@b.c", "a@b.co", "a@b.com"]) {
      rerender(<Probe email={email} />);
      await act(() => vi.advanceTimersByTimeAsync(200));
    }
    expect(fetchMock).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(String(fetchMock.mock.calls[0]?.[0])).toMatch(
      /\/api\/signup\/email-status\?email=a%40b\.com$/,
    );
    expect(screen.getByText("taken")).toBeInTheDocument();
    rerender(<Probe email="a@b.comx" />);
    expect(screen.getByText("free")).toBeInTheDocument();
    // an address answered earlier is asked again, not taken from the old answer
    rerender(<Probe email="a@b.com" />);
    expect(screen.getByText("free")).toBeInTheDocument();
  });

  test("a failed answer leaves it false", async () => {
    fetchMock.mockResolvedValue(new Response("{}", { status: 500 }));
    render(<Probe email="a@b.com" />);
    await act(() => vi.advanceTimersByTimeAsync(600));
    expect(screen.getByText("free")).toBeInTheDocument();
  });
});
