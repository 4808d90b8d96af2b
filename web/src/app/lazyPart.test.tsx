import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { lazyPart, PageArea } from "./lazyPart";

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

test("a page whose file fails to load says so in its place, with a way to reload", async () => {
  renderInFrame(() => Promise.reject(new TypeError("Failed to fetch dynamically imported module")));
  expect(await screen.findByRole("alert")).toHaveTextContent(
    "Couldn't load this page. Failed to fetch dynamically imported module Reload",
  );
  expect(screen.getByRole("button", { name: "Reload" })).toBeInTheDocument();
  expect(screen.getByRole("heading", { name: "Frame" })).toBeInTheDocument();
});
