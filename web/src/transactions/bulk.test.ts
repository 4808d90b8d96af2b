import { expect, test } from "vitest";
import { skippedText, updatedText } from "./bulk";

test.each([
  [3, 1, "2 transactions updated", "Skipped 1 split transaction"],
  [2, 1, "1 transaction updated", "Skipped 1 split transaction"],
  [3, 0, "3 transactions updated", null],
  [2, 2, null, "Skipped 2 split transactions"],
])("%i selected, %i split", (selected, skipped, updated, skippedToast) => {
  expect(updatedText(selected, skipped)).toBe(updated);
  expect(skippedText(skipped)).toBe(skippedToast);
});
