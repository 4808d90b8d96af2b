// The drawer's "Note" section: the household's note, read-only to a viewer.
import { useCanWrite } from "../household/useCanWrite";
import { DetailSection } from "./DetailSection";

interface NoteSectionProps {
  note: string;
  onType: (text: string) => void;
  /** The box lost focus: the drawer sends the note when it changed. */
  onLeave: () => void;
}

/** Shown to a viewer only when there is a note. */
export function NoteSection({ note, onType, onLeave }: NoteSectionProps) {
  const canWrite = useCanWrite();
  if (!canWrite && note === "") return null;
  return (
    <DetailSection label="Note">
      <textarea
        aria-label="Note"
        value={note}
        placeholder="Add a note…"
        readOnly={!canWrite}
        rows={3}
        onChange={(event) => onType(event.target.value)}
        onBlur={onLeave}
        className="w-full resize-y rounded-md border border-border-subtle bg-surface px-2.5 py-2 text-ui text-ink-primary outline-none focus:border-accent"
      />
    </DetailSection>
  );
}
