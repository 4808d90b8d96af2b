import { expect, test } from "vitest";
import { syncedText } from "./HouseholdDrawer";

test.each([
  [1, "Queued a sync for 1 bank connection."],
  [3, "Queued a sync for 3 bank connections."],
  [0, "Queued a sync for 0 bank connections."],
])("a sync of %i", (queued, text) => {
  expect(syncedText(queued)).toBe(text);
});
