import { screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";

const steps: string[] = [];
let finishBoot: () => void = () => {};

vi.mock("./app/errorReporting", () => ({
  initErrorReporting: () => steps.push("error reporting"),
  reactErrorReporter: () => () => {},
  startErrorReportingWhenIdle: () => steps.push("reporting library after the first render"),
}));
vi.mock("./app/boot", () => ({
  bootDesktop: () => {
    const { theme, platform } = document.documentElement.dataset;
    steps.push(`boot with theme ${theme} on ${platform}`);
    return new Promise<void>((resolve) => {
      finishBoot = resolve;
    });
  },
}));
vi.mock("./app/App", () => ({ App: () => <p>the application</p> }));

test("start-up holds errors, themes and marks the page, renders after the boot, then loads reporting", async () => {
  document.body.innerHTML = '<div id="root"></div>';
  await import("./main");
  await vi.waitFor(() => expect(steps).toHaveLength(2));
  // With nothing stored the system's theme applies (light here), and start-up stores nothing.
  expect(steps).toEqual(["error reporting", "boot with theme light on desktop"]);
  expect(localStorage.getItem("talvik-theme")).toBeNull();
  await new Promise((resolve) => setTimeout(resolve, 20));
  expect(document.getElementById("root")).toBeEmptyDOMElement();

  finishBoot();
  expect(await screen.findByText("the application")).toBeInTheDocument();
  expect(steps.at(-1)).toBe("reporting library after the first render");
});
