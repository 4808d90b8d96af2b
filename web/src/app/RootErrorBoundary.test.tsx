import { render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { RootErrorBoundary } from "./RootErrorBoundary";

function Broken(): never {
  throw new Error("render failed");
}

test("a rendering failure shows a message with a way back instead of a blank window", () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  const onCaughtError = vi.fn();
  render(
    <RootErrorBoundary>
      <Broken />
    </RootErrorBoundary>,
    { onCaughtError },
  );
  expect(screen.getByRole("heading", { name: "Something went wrong" })).toBeInTheDocument();
  expect(screen.getByRole("button", { name: "Reload" })).toBeInTheDocument();
  // The root's caught-error callback is what reports it.
  expect(onCaughtError).toHaveBeenCalledWith(
    expect.objectContaining({ message: "render failed" }),
    expect.anything(),
  );
});
