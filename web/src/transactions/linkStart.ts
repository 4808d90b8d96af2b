// What a link into the transaction list asks for: a transaction to open and a starting filter.
import type { DateRange } from "../domain/dates";
import { isoDatePattern } from "../domain/dates";

export type LinkStart = {
  openId: string | null;
  category: string | null;
  uncategorized: boolean;
  /** A range from the link; the preset is then "custom". */
  custom: DateRange | null;
};

/** Reads `open`, `category`, `uncategorized`, `from` and `to`; nothing else, and no bad dates. */
export function linkStart(search: string): LinkStart {
  const params = new URLSearchParams(search);
  const date = (key: string) => {
    const value = params.get(key) ?? "";
    return isoDatePattern.test(value) ? value : "";
  };
  const from = date("from");
  const to = date("to");
  return {
    openId: params.get("open") || null,
    category: params.get("category") || null,
    uncategorized: params.get("uncategorized") === "true",
    custom: from || to ? { from, to } : null,
  };
}
