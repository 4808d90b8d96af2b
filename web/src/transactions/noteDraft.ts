// The transaction drawer's note box against the service: what a record, typing, sending and a
// save's end do to it. Pure, so the drawer's hook only applies them.

/**
 * `typed` is what the box holds; `saved` the text last sent or answered (null after a failed
 * save, so the next send goes again); `sending` the saves on their way; `sent` counts the
 * saves, so only the newest one's answer shows.
 */
export type NoteDraft = { saved: string | null; typed: string; sending: number; sent: number };

/** One save on its way: the text it sends and its place among the saves. */
type NoteSave = { text: string; number: number };

/**
 * A record arrived: the box takes its note (none is an empty text), unless text typed since
 * the last save or a save still on its way is there, as both are newer than any record.
 */
export function noteWithRecord(draft: NoteDraft | null, note: string | null): NoteDraft {
  if (draft && (draft.sending > 0 || draft.typed !== draft.saved)) return draft;
  const saved = note ?? "";
  return { saved, typed: saved, sending: 0, sent: 0 };
}

export function noteWithTyping(draft: NoteDraft, text: string): NoteDraft {
  return { ...draft, typed: text };
}

/** The save to send when the box differs from what was saved, else null; sending it twice sends once. */
export function noteToSend(draft: NoteDraft): { draft: NoteDraft; save: NoteSave } | null {
  if (draft.typed === draft.saved) return null;
  const save = { text: draft.typed, number: draft.sent + 1 };
  return {
    draft: { ...draft, saved: save.text, sending: draft.sending + 1, sent: save.number },
    save,
  };
}

/**
 * A save ended. A failed one leaves its text unsent (unless a newer text went since), so the
 * next send tries again; `newest` says whether a successful one's answer is the newest word.
 */
export function noteSaveEnded(
  draft: NoteDraft,
  save: NoteSave,
  ok: boolean,
): { draft: NoteDraft; newest: boolean } {
  const sending = draft.sending - 1;
  if (!ok) {
    const saved = draft.saved === save.text ? null : draft.saved;
    return { draft: { ...draft, saved, sending }, newest: false };
  }
  return { draft: { ...draft, sending }, newest: save.number === draft.sent };
}
