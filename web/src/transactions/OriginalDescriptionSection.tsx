// The drawer's "As your bank sent it" section: the bank's own text, as it came.
import { DetailSection } from "./DetailSection";

export function OriginalDescriptionSection({ text }: { text: string | null }) {
  if (!text) return null;
  return (
    <DetailSection label="As your bank sent it">
      <p className="rounded-md bg-surface-sunken px-2.5 py-2 font-mono text-label break-all whitespace-pre-wrap text-ink-secondary">
        {text}
      </p>
    </DetailSection>
  );
}
