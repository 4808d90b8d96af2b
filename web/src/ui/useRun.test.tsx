import { act, render, screen } from "@testing-library/react";
import { describe, expect, test, vi } from "vitest";
import { ApiError } from "../api/errors";
import { ToastProvider } from "./toast";
import { busyFor, type RunResult, useRun } from "./useRun";

type Run = ReturnType<typeof useRun>["run"];
let run: Run;
function Grab() {
  run = useRun().run;
  return null;
}

function setup() {
  render(
    <ToastProvider>
      <Grab />
    </ToastProvider>,
  );
}

async function runNow(...args: Parameters<Run>): Promise<RunResult<unknown>> {
  let result: RunResult<unknown> = { ok: false };
  await act(async () => {
    result = await run(...args);
  });
  return result;
}

describe("useRun", () => {
  test("success returns the value, shows the success toast and clears busy", async () => {
    setup();
    const busy = vi.fn();
    const result = await runNow(async () => 42, "Rule added", { busy });
    expect(result).toEqual({ ok: true, value: 42 });
    expect(screen.getByRole("status")).toHaveTextContent("Rule added");
    expect(busy.mock.calls).toEqual([[true], [false]]);
  });

  test("success without a message shows no toast", async () => {
    setup();
    await runNow(async () => undefined);
    expect(screen.getByRole("status")).toBeEmptyDOMElement();
  });

  test.each([
    ["an error object", new ApiError("Category is in use", 409), "Category is in use"],
    ["a value that is no error", "boom", "Something went wrong"],
  ])("a throw of %s shows the error toast and reports failure", async (_kind, thrown, detail) => {
    setup();
    const busy = vi.fn();
    const result = await runNow(
      async () => {
        throw thrown;
      },
      "Saved",
      { busy },
    );
    expect(result).toEqual({ ok: false });
    expect(screen.getByRole("alert")).toHaveTextContent(`Couldn't complete that${detail}`);
    expect(screen.getByRole("status")).toBeEmptyDOMElement();
    expect(busy.mock.calls).toEqual([[true], [false]]);
  });
});

test("busyFor marks one key while busy and clears it after", () => {
  const setter = vi.fn();
  const flag = busyFor(setter, "row-7");
  flag(true);
  flag(false);
  expect(setter.mock.calls).toEqual([["row-7"], [null]]);
});
