import { expect, test } from "vitest";
import { patience } from "./patience";

test.each([
  { scale: undefined, want: 5_000 },
  { scale: "", want: 5_000 },
  { scale: "2", want: 10_000 },
  { scale: "1.5", want: 7_500 },
  { scale: "0", want: 5_000 },
  { scale: "-3", want: 5_000 },
  { scale: "slow", want: 5_000 },
])("a scale of $scale gives $want ms", ({ scale, want }) => {
  expect(patience(5_000, scale)).toBe(want);
});
