// The transaction drawer's note box against the service: what a record, typing, sending and a
// save's end do to it. Pure, so the drawer's hook only applies them.

/**
 * `record` is the note the service holds as far as the drawer knows (the record's, else the
 * newest save that went through; none is an empty text); `typed` is what the box holds;
 * `saved` the text last sent or answered (null after a failed save, when `record` is what
 * counts); `sending` the saves on their way; `sent` numbers the saves and `answered` is the
 * newest that went through, so an older save answering late does not show over it.
 */
export type NoteDraft = {
  record: string;
  saved: string | null;
  typed: string;
  sending: number;
  sent: number;
  answered: number;
};

/** One save on its way: the text it sends and its place among the saves. */
type NoteSave = { text: string; number: number };

/** The box differs from what the service holds or is about to. */
const unsent = (draft: NoteDraft): boolean => draft.typed !== (draft.saved ?? draft.record);

/**
 * A record arrived: the box takes its note (none is an empty text), unless text typed since
 * the last save or a save still on its way is there, as both are newer than any record.
 */
export function noteWithRecord(draft: NoteDraft | null, note: string | null): NoteDraft {
  const record = note ?? "";
  if (draft && (draft.sending > 0 || unsent(draft))) return { ...draft, record };
  return { record, saved: record, typed: record, sending: 0, sent: 0, answered: 0 };
}

export function noteWithTyping(draft: NoteDraft, text: string): NoteDraft {
  return { ...draft, typed: text };
}

/**
 * The save to send when the box differs from what was saved (after a failed save: from the
 * record's note), else null; sending it twice sends once.
 */
export function noteToSend(draft: NoteDraft): { draft: NoteDraft; save: NoteSave } | null {
  if (!unsent(draft)) return null;
  const save = { text: draft.typed, number: draft.sent + 1 };
  return {
    draft: { ...draft, saved: save.text, sending: draft.sending + 1, sent: save.number },
    save,
  };
}

/**
 * A save ended. A failed one leaves its text unsent (unless a newer text went since), so the
 * next send tries again; `newest` says whether a successful one's answer is the newest word:
 * no later save has gone through.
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
  if (save.number <= draft.answered) return { draft: { ...draft, sending }, newest: false };
  return {
    draft: { ...draft, sending, answered: save.number, record: save.text },
    newest: true,
  };
}
