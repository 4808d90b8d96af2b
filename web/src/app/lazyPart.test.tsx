import { render, screen } from "@testing-library/react";
import { Suspense } from "react";
import { describe, expect, test, vi } from "vitest";
import { captureException } from "./errorReporting";
import { lazyPart, PageArea } from "./lazyPart";

// A failed page file is reported. The real reporter would fetch the reporting library then, a
// load nobody here waits for, which would end after this file's page is gone.
vi.mock("./errorReporting", () => ({ captureException: vi.fn() }));

function Greeting({ name }: { name: string }) {
  return <p>Hello {name}</p>;
}

function renderInFrame(load: () => Promise<typeof Greeting>) {
  const Page = lazyPart(load);
  render(
    <main>
      <h1>Frame</h1>
      <PageArea>
        <Page name="Ada" />
      </PageArea>
    </main>,
  );
  // The frame around the page shows while the page's file loads.
  expect(screen.getByRole("heading", { name: "Frame" })).toBeInTheDocument();
}

test("a loaded page renders with its properties", async () => {
  renderInFrame(() => Promise.resolve(Greeting));
  expect(await screen.findByText("Hello Ada")).toBeInTheDocument();
});

test("a page whose file fails to load says so in its place, with a way to reload, and reports it", async () => {
  const failure = new TypeError("Failed to fetch dynamically imported module");
  renderInFrame(() => Promise.reject(failure));
  expect(await screen.findByRole("alert")).toHaveTextContent(
    "Couldn't load this page. Failed to fetch dynamically imported module Reload",
  );
  expect(screen.getByRole("button", { name: "Reload" })).toBeInTheDocument();
  expect(screen.getByRole("heading", { name: "Frame" })).toBeInTheDocument();
  expect(vi.mocked(captureException).mock.calls).toEqual([[failure]]);
});

describe("fetching a part ahead of its showing", () => {
  test("fetches the file once, and the showing renders it at once, with no fallback first", async () => {
    const load = vi.fn(() => Promise.resolve(Greeting));
    const Page = lazyPart(load);
    await Page.preload();
    await Page.preload();
    render(
      <Suspense fallback={<p>Loading</p>}>
        <Page name="Ada" />
      </Suspense>,
    );
    expect(screen.getByText("Hello Ada")).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(1);
  });

  test("a failed fetch ahead of time shows nothing, and the showing tries again", async () => {
    const load = vi
      .fn<() => Promise<typeof Greeting>>()
      .mockRejectedValueOnce(new TypeError("Failed to fetch dynamically imported module"))
      .mockResolvedValue(Greeting);
    const Page = lazyPart(load);
    await expect(Page.preload()).resolves.toBeUndefined();
    render(<Page name="Ada" />, { wrapper: PageArea });
    expect(await screen.findByText("Hello Ada")).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
  });
});
