// How one transaction reads: its merchant, initials, dates, times and location.
import { shortDayLabel } from "../domain/dates";
import type { TransactionLocation, TransactionRow } from "./types";

type Named = Pick<TransactionRow, "merchantName" | "name">;

/** The merchant, else the bank's description. */
export function merchantText(tx: Named): string {
  return tx.merchantName || tx.name;
}

/** "GL" for Green Leaf Market; the first two characters when fewer than two words are left. */
export function merchantInitials(tx: Named): string {
  const text = merchantText(tx);
  const words = text
    .replace(/[^A-Za-z ]/g, "")
    .split(" ")
    .filter((word) => word !== "");
  const [first, second] = words;
  if (first && second) return `${first.charAt(0)}${second.charAt(0)}`.toUpperCase();
  return text.slice(0, 2).toUpperCase();
}

/** "Jan 5, 2024": the calendar date as written, in no time zone. */
export function detailDate(date: string): string {
  return shortDayLabel(date, true);
}

/** An instant's local time: "3:05 PM". */
export function detailTime(instant: string): string {
  const at = new Date(instant);
  return Number.isNaN(at.getTime())
    ? ""
    : at.toLocaleTimeString("en-US", { hour: "numeric", minute: "2-digit" });
}

/** Up to two lines: address with store number, then city, region and postal code. */
export function locationLines(location: TransactionLocation | null): string[] {
  if (!location || !(location.address || location.city || location.region)) return [];
  const first = [location.address, location.storeNumber ? `Store #${location.storeNumber}` : null]
    .filter(Boolean)
    .join(", ");
  const place = [location.city, location.region].filter(Boolean).join(", ");
  const second = location.postalCode ? `${place} ${location.postalCode}`.trim() : place;
  return [first, second].filter((line) => line !== "");
}
