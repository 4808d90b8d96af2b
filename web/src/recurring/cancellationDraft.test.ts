import { expect, test } from "vitest";
import { dateInputMessage } from "../ui/parsers";
import { readCancellationDraft } from "./cancellationDraft";

const draft = { lifecycle: "CANCELLING", note: "" } as const;

test.each([
  ["a blank date goes as null", "   ", null],
  ["a readable date goes in its stored form", "3/5/2027", "2027-03-05"],
])("%s", (_case, date, sent) => {
  expect(readCancellationDraft({ ...draft, date })).toEqual({
    change: { lifecycle: "CANCELLING", cancelEffective: sent, cancelNote: null },
  });
});

test.each(["2027-02-30", "2027-13-01", "next spring"])(
  "a date %j that no calendar has is refused, whatever the status",
  (date) => {
    for (const lifecycle of ["ACTIVE", "CANCELLING", "CANCELLED"] as const) {
      expect(readCancellationDraft({ ...draft, lifecycle, date })).toEqual({
        error: dateInputMessage,
      });
    }
  },
);
