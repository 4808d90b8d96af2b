import { render } from "@testing-library/react";
import { expect, test } from "vitest";
import { MarkdownView } from "./MarkdownView";

const sunkenMono = "rounded bg-surface-sunken px-1 py-0.5 font-mono text-meta";

test.each([
  ["inline code", "Run `npm test` first.", sunkenMono],
  ["a fenced block", "```\nnpm test\n```", ""],
  ["a fenced block with a language", "```sh\nnpm test\n```", "language-sh"],
  ["an indented block", "Then:\n\n    npm test", ""],
])("only inline code is monospace on the sunken background: %s", (_case, source, classes) => {
  const { container } = render(<MarkdownView source={source} />);
  const code = container.querySelector("code");
  expect(code?.textContent?.trim()).toBe("npm test");
  expect(code?.className).toBe(classes);
});
