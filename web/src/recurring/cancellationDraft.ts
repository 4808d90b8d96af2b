// What the cancellation dialog sends for the household's status, date and note.

import type { StreamLifecycle } from "../planning/types";
import { dateInputMessage, parseOptionalDate } from "../ui/parsers";
import type { LifecycleChange } from "./api";

export type CancellationDraft = { lifecycle: StreamLifecycle; date: string; note: string };

/** The change to send, or the message that refuses the draft. */
export function readCancellationDraft(
  draft: CancellationDraft,
): { change: LifecycleChange } | { error: string } {
  // The date goes along even when Active hides its field, as the household left it; text that
  // names no calendar day is refused there too, never sent.
  const cancelEffective = parseOptionalDate(draft.date);
  if (cancelEffective === "invalid") return { error: dateInputMessage };
  const cancelNote = draft.note === "" ? null : draft.note;
  return { change: { lifecycle: draft.lifecycle, cancelEffective, cancelNote } };
}
