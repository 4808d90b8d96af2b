import { expect, test } from "vitest";
import { describeInZones } from "../test/timeZones";
import {
  amountCharsBefore,
  calendarDate,
  caretAfterAmountChars,
  formatAmountInput,
  parseApr,
  parseDateInput,
  parseMoney,
} from "./parsers";

describeInZones("parseDateInput", () => {
  test.each([
    ["2024-03-05", "2024-03-05"],
    ["2024-3-5", "2024-03-05"],
    ["3/5/2024", "2024-03-05"],
    ["03/05/2024", "2024-03-05"],
    ["  2024-03-05 ", "2024-03-05"],
    ["2/29/2024", "2024-02-29"],
    ["2024-03-10", "2024-03-10"],
    ["2024-02-30", null],
    ["2023-02-29", null],
    ["13/01/2024", null],
    ["2024-00-10", null],
    ["2024-01-00", null],
    ["2024/03/05", null],
    ["3-5-2024", null],
    ["24-03-05", null],
    ["", null],
    ["tomorrow", null],
  ])("%j → %s", (text, date) => {
    expect(parseDateInput(text)).toBe(date);
  });
});

test.each([
  [2024, 2, 29, "2024-02-29"],
  [2100, 2, 29, null],
  [2024, 12, 31, "2024-12-31"],
  [2024, 4, 31, null],
  [2024, 1.5, 1, null],
])("calendarDate(%d, %d, %d) = %s", (year, month, day, date) => {
  expect(calendarDate(year, month, day)).toBe(date);
});

test.each([
  ["1234567", "1,234,567"],
  ["1234.567", "1,234.56"],
  ["012", "12"],
  ["000", "0"],
  [".5", "0.5"],
  ["1.2.3", "1.23"],
  [".", "0."],
  ["-12a3", "123"],
  ["1,2345", "12,345"],
  ["", ""],
  ["abc", ""],
])("formatAmountInput(%j) = %j", (typed, shown) => {
  expect(formatAmountInput(typed)).toBe(shown);
});

test.each([
  ["1,234.56", 123456],
  ["$ 20", 2000],
  ["$20", 2000],
  ["20$", 2000],
  ["1 000", 100_000],
  ["$ 1 234.50", 123_450],
  ["+5", 500],
  ["1, 000", 100_000],
  [" 7 ", 700],
  ["1,000,000", 100_000_000],
  ["1234.5", 123450],
  ["12.", 1200],
  [".5", 50],
  // rounded from the digits: in binary 1.005 is a little below 1.005
  ["1.005", 101],
  ["1.015", 102],
  ["0.125", 13],
  ["0", null],
  ["0.004", null],
  ["-5", null],
  ["+-5", null],
  ["++5", null],
  ["", null],
  ["   ", null],
  [".", null],
  ["$", null],
  ["abc", null],
  ["Infinity", null],
  ["NaN", null],
  ["0x10", null],
  ["1e3", null],
  ["1,2345", null],
  ["12,34", null],
  ["1.2.3", null],
  ["1,23", null],
  ["99999999999999999999", null],
])("parseMoney(%j) = %s", (text, cents) => {
  expect(parseMoney(text)).toBe(cents);
});

test.each([
  ["19.99", 1999],
  ["0", 0],
  ["-0", 0],
  ["10000", 1_000_000],
  ["10,000", "invalid"],
  ["1,000", "invalid"],
  [" 6.25 ", 625],
  ["+6.25", 625],
  [".5", 50],
  ["1.005", 101],
  ["1.015", 102],
  ["10000.01", "invalid"],
  ["-1", "invalid"],
  ["abc", "invalid"],
  ["6.25%", "invalid"],
  ["1e3", "invalid"],
  ["0x10", "invalid"],
  ["Infinity", "invalid"],
  ["NaN", "invalid"],
  ["6,25", "invalid"],
  ["--1", "invalid"],
  ["   ", null],
  ["", null],
])("parseApr(%j) = %s", (text, result) => {
  expect(parseApr(text)).toBe(result);
});

test.each([
  // typed text, caret, shown text, caret after
  ["12345", 5, "12,345", 6],
  ["1,2345", 3, "12,345", 2],
  ["1,23,45", 4, "12,345", 4],
  ["1234", 0, "1,234", 0],
  ["1234.567", 8, "1,234.56", 8],
])("caret in %j at %d stays after the same digit in %j", (typed, caret, shown, after) => {
  expect(formatAmountInput(typed)).toBe(shown);
  expect(caretAfterAmountChars(shown, amountCharsBefore(typed, caret))).toBe(after);
});
