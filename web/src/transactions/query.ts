// The list's query as a query string, and the export's path built from the same query.
import type { ExportFormat, TransactionQuery } from "./types";

const queryKeys = [
  "search",
  "category",
  "accountId",
  "from",
  "to",
  "uncategorized",
  "page",
  "sort",
] as const satisfies readonly (keyof TransactionQuery)[];

/** "?search=a+b&page=2", keys in a fixed order, empty values and page 1 left out; "" when none. */
export function queryString(query: TransactionQuery): string {
  const params = new URLSearchParams();
  for (const key of queryKeys) {
    const value = query[key];
    if (key === "uncategorized") {
      if (value === true) params.append(key, "true");
    } else if (key === "page") {
      if (typeof value === "number" && value > 1) params.append(key, String(value));
    } else if (typeof value === "string" && value !== "") {
      params.append(key, value);
    }
  }
  const text = params.toString();
  return text ? `?${text}` : "";
}

export const exportBasePath = "/api/reports/transactions/export";

/** The export's path: the query without its page, then the format. */
export function exportPath(query: TransactionQuery, format: ExportFormat): string {
  const { page: _page, ...rest } = query;
  const filters = queryString(rest);
  return `${exportBasePath}${filters ? `${filters}&` : "?"}format=${format}`;
}
