import { describe, expect, test } from "vitest";
import { linkTarget } from "./linkTarget";

describe("linkTarget", () => {
  test.each([
    ["/budgets?month=2026-03#top", { kind: "app", path: "/budgets?month=2026-03#top" }],
    ["https://talvik.app/x", { kind: "web", url: "https://talvik.app/x" }],
    ["http://talvik.app", { kind: "web", url: "http://talvik.app/" }],
    // Each of these would leave the interface for another origin or run code.
    ["//evil.example/x", null],
    ["/\\evil.example/x", null],
    ["/\t/evil.example/x", null],
    ["/\n\\evil.example", null],
    ["javascript:alert(1)", null],
    ["mailto:someone@talvik.app", null],
    ["budgets", null],
    ["", null],
    [null, null],
  ])("%j", (href, expected) => {
    expect(linkTarget(href)).toEqual(expected);
  });
});
