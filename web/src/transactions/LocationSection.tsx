// The drawer's "Where" section: the store's address lines, when the bank gave any.
import { DetailSection } from "./DetailSection";
import { locationLines } from "./transactionText";
import type { TransactionLocation } from "./types";

export function LocationSection({ location }: { location: TransactionLocation | null }) {
  const lines = locationLines(location);
  if (lines.length === 0) return null;
  return (
    <DetailSection label="Where">
      {lines.map((line) => (
        <p key={line} className="text-ui text-ink-primary">
          {line}
        </p>
      ))}
    </DetailSection>
  );
}
