// The transaction drawer's note box against the service: what a record, typing, sending and a
// save's end do to it. Pure, so the drawer's hook only applies them.

/**
 * `record` is the note of the record as the drawer last heard it (its load, or the answer of
 * the save whose answer came last; none is an empty text); `typed` is what the box holds;
 * `saved` the text last sent while saves are out, else the record's (null after a failed save,
 * when `record` is what counts); `sending` the saves on their way.
 */
export type NoteDraft = {
  record: string;
  saved: string | null;
  typed: string;
  sending: number;
};

/** One save on its way: the text it sends. */
type NoteSave = { text: string };

/** The box differs from what the service holds or is about to. */
const unsent = (draft: NoteDraft): boolean => draft.typed !== (draft.saved ?? draft.record);

/**
 * A record arrived: the box takes its note (none is an empty text), unless text typed since
 * the last save or a save still on its way is there, as both are newer than any record.
 */
export function noteWithRecord(draft: NoteDraft | null, note: string | null): NoteDraft {
  const record = note ?? "";
  if (draft && (draft.sending > 0 || unsent(draft))) return { ...draft, record };
  return { record, saved: record, typed: record, sending: 0 };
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
  const save = { text: draft.typed };
  return { draft: { ...draft, saved: save.text, sending: draft.sending + 1 }, save };
}

/**
 * A save ended. A failed one leaves its text unsent (unless a newer text went since), so the
 * next send tries again. A successful one's answer becomes the record, whichever order the
 * answers come in. Once no save is out, however the last one ended, the box is held against the
 * record, so any text the service does not hold (a newer text that an older save's late answer
 * overwrote, or one whose own answer came before that) goes again at the next send.
 */
export function noteSaveEnded(draft: NoteDraft, save: NoteSave, ok: boolean): NoteDraft {
  const sending = draft.sending - 1;
  if (!ok) {
    const saved = sending === 0 || draft.saved === save.text ? null : draft.saved;
    return { ...draft, saved, sending };
  }
  return { ...draft, sending, record: save.text, saved: sending > 0 ? draft.saved : save.text };
}
