// Also used by the overview dashboard.
import { TriangleAlert } from "lucide-react";
import { itemStatusDotClass, itemStatusTone } from "./itemStatus";
import type { PlaidItem } from "./types";

type StatusItem = Pick<PlaidItem, "status" | "newAccountsAvailable" | "consentExpiresAt">;

/** A warning triangle for a connection that needs the member, else a dot in its tone. */
export function ItemStatusIcon({ item }: { item: StatusItem }) {
  const tone = itemStatusTone(item);
  if (item.status === "LOGIN_REQUIRED" || item.status === "PENDING_EXPIRATION") {
    return (
      <TriangleAlert
        aria-hidden="true"
        data-tone={tone}
        className={`size-3 shrink-0 ${tone === "error" ? "text-negative" : "text-warning"}`}
      />
    );
  }
  return (
    <span
      aria-hidden="true"
      data-tone={tone}
      className={`inline-block size-1.5 shrink-0 rounded-full ${itemStatusDotClass(tone)}`}
    />
  );
}
