import { describe, expect, test } from "vitest";
import { detailInputs, parseDetails, signedAmount } from "./manualFields";

describe("parseDetails", () => {
  test.each([
    ["VEHICLE", { year: " 2019 ", make: "Subaru " }, { year: 2019, make: "Subaru" }],
    ["VEHICLE", { year: "1899" }, "invalid"],
    ["VEHICLE", { year: "2019.5" }, "invalid"],
    ["VEHICLE", { year: "2101" }, "invalid"],
    ["VEHICLE", { year: "1900", bodyType: "Wagon" }, { year: 1900, bodyType: "Wagon" }],
    ["PROPERTY", { address: " ", city: "" }, null],
    ["PROPERTY", { postalCode: "07001", year: "abc" }, { postalCode: "07001" }],
    ["CASH", { address: "1 Main St" }, null],
  ] as const)("%s %o", (kind, inputs, expected) => {
    expect(parseDetails(kind, inputs)).toEqual(expected);
  });

  test("details as field texts", () => {
    expect(detailInputs({ kind: "VEHICLE", details: { year: 2019, make: "Subaru" } })).toEqual({
      year: "2019",
      make: "Subaru",
      model: "",
      bodyType: "",
    });
  });
});

test.each([
  ["12.50", "OUT", -1250],
  ["12.50", "IN", 1250],
  ["1,234", "OUT", -123400],
  ["0", "IN", null],
  ["", "OUT", null],
  ["abc", "IN", null],
] as const)("signedAmount(%s, %s)", (text, direction, expected) => {
  expect(signedAmount(text, direction)).toBe(expected);
});
