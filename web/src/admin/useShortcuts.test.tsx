import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { isTypingTarget, shouldIgnoreKey, useShortcuts } from "./useShortcuts";

afterEach(() => {
  document.body.innerHTML = "";
});

function keyOn(target: Element, init: KeyboardEventInit): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init });
  Object.defineProperty(event, "target", { value: target });
  return event;
}

test.each([
  ["a plain key on the page", "<div id=t></div>", {}, false],
  ["Command held", "<div id=t></div>", { metaKey: true }, true],
  ["Control held", "<div id=t></div>", { ctrlKey: true }, true],
  ["Alt held", "<div id=t></div>", { altKey: true }, true],
  ["in a search box", "<input id=t type=search>", {}, true],
  ["in a text area", "<textarea id=t></textarea>", {}, true],
  ["inside a listbox", "<div role=listbox><span id=t></span></div>", {}, true],
  ["while a dialog is open", "<div id=t></div><div aria-modal=true></div>", {}, true],
])("shouldIgnoreKey: %s", (_name, html, init, ignored) => {
  document.body.innerHTML = html;
  const target = document.getElementById("t") as Element;
  expect(shouldIgnoreKey(keyOn(target, { key: "j", ...init }))).toBe(ignored);
});

test("an event already handled is ignored; an editable element counts as typing", () => {
  const event = new KeyboardEvent("keydown", { key: "Escape", cancelable: true });
  event.preventDefault();
  expect(shouldIgnoreKey(event)).toBe(true);
  const editable = document.createElement("div");
  editable.contentEditable = "true";
  Object.defineProperty(editable, "isContentEditable", { value: true });
  expect(isTypingTarget(editable)).toBe(true);
});

function Page({ onJ }: { onJ: () => void }) {
  useShortcuts({ j: onJ });
  return <input aria-label="search" type="search" />;
}

test("only mapped keys are taken, and typing in a field runs nothing", () => {
  const onJ = vi.fn();
  render(<Page onJ={onJ} />);
  const j = new KeyboardEvent("keydown", { key: "j", bubbles: true, cancelable: true });
  document.body.dispatchEvent(j);
  expect(onJ).toHaveBeenCalledTimes(1);
  expect(j.defaultPrevented).toBe(true);
  const tab = new KeyboardEvent("keydown", { key: "Tab", bubbles: true, cancelable: true });
  document.body.dispatchEvent(tab);
  expect(tab.defaultPrevented).toBe(false);
  fireEvent.keyDown(screen.getByLabelText("search"), { key: "j" });
  expect(onJ).toHaveBeenCalledTimes(1);
});
