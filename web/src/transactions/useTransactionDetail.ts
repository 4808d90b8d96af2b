// The record the transaction drawer shows: its load, the answers of the drawer's writes, the
// field changes (hide, unhide and the note, saved when it is left).
import { useCallback, useEffect, useRef, useState } from "react";
import { errorMessage } from "../api/errors";
import { useCanWrite } from "../household/useCanWrite";
import { useNewest } from "../ui/useNewest";
import { useRun } from "../ui/useRun";
import { fetchTransaction, updateTransaction } from "./api";
import {
  type NoteDraft,
  noteSaveEnded,
  noteToSend,
  noteWithRecord,
  noteWithTyping,
} from "./noteDraft";
import type { TransactionDetail } from "./types";

interface TransactionDetailState {
  /** The record; null until the first answer. */
  detail: TransactionDetail | null;
  /** The newest load's failure, null once a load succeeds. */
  error: string | null;
  /** What the note box holds. */
  note: string;
  /** True while a field change (hide, unhide or a note's save) runs. */
  changing: boolean;
  /** Asks for the record again. */
  reload: () => void;
  /** A write's answer: the record it holds becomes the record; without one, asks again. */
  settle: (answer: TransactionDetail | null) => void;
  /** Hides or unhides, with its success toast; the page hears of the answer. */
  change: (body: { hidden: boolean }, success: string) => Promise<void>;
  typeNote: (text: string) => void;
  /** Sends the typed note when it differs from the saved one; safe to call twice. */
  sendNote: () => void;
}

/**
 * One transaction for the life of the component that holds it: the drawer keys that component
 * by the id, so another transaction starts afresh (nothing loaded, every editor closed). The
 * load applies only its newest answer, and nothing after unmount; the note typed is sent as
 * the component goes, as a blur would.
 */
export function useTransactionDetail(
  transactionId: string,
  onChanged: (detail: TransactionDetail) => void,
): TransactionDetailState {
  const canWrite = useCanWrite();
  const { run } = useRun();
  const requests = useNewest();
  const [detail, setDetail] = useState<TransactionDetail | null>(null);
  const [error, setError] = useState<string | null>(null);
  // Field changes on their way: note saves may overlap each other and a hide.
  const [changes, setChanges] = useState(0);
  const fieldChange = useCallback(
    (busy: boolean) => setChanges((running) => running + (busy ? 1 : -1)),
    [],
  );
  // The note is read as the drawer goes, after its last render: a ref holds the newest.
  const [note, setNote] = useState<NoteDraft | null>(null);
  const draft = useRef<NoteDraft | null>(null);
  const onChangedRef = useRef(onChanged);
  onChangedRef.current = onChanged;

  const commitNote = useCallback((next: NoteDraft) => {
    draft.current = next;
    setNote(next);
  }, []);

  const apply = useCallback(
    (answer: TransactionDetail) => {
      if (answer.id !== transactionId) return;
      setDetail(answer);
      commitNote(noteWithRecord(draft.current, answer.note));
    },
    [transactionId, commitNote],
  );

  const reload = useCallback(() => {
    void requests.run(
      () => fetchTransaction(transactionId),
      (answer) => {
        apply(answer);
        setError(null);
      },
      (failure) => setError(errorMessage(failure)),
    );
  }, [requests, transactionId, apply]);

  const settle = useCallback(
    (answer: TransactionDetail | null) => (answer ? apply(answer) : reload()),
    [apply, reload],
  );

  const change = useCallback(
    async (body: { hidden: boolean }, success: string) => {
      const result = await run(() => updateTransaction(transactionId, body), success, {
        busy: fieldChange,
      });
      if (!result.ok) return;
      settle(result.value);
      if (result.value) onChangedRef.current(result.value);
    },
    [run, transactionId, settle, fieldChange],
  );

  const typeNote = useCallback(
    (text: string) => {
      if (draft.current) commitNote(noteWithTyping(draft.current, text));
    },
    [commitNote],
  );

  const sendNote = useCallback(() => {
    const sending = canWrite && draft.current ? noteToSend(draft.current) : null;
    if (!sending) return;
    commitNote(sending.draft);
    const { save } = sending;
    void run(() => updateTransaction(transactionId, { note: save.text }), "Note saved", {
      busy: fieldChange,
    }).then((result) => {
      if (!draft.current) return;
      commitNote(noteSaveEnded(draft.current, save, result.ok));
      // An answer without the transaction leaves the note as typed.
      if (!result.ok || !result.value) return;
      apply(result.value);
      onChangedRef.current(result.value);
    });
  }, [canWrite, run, transactionId, commitNote, apply, fieldChange]);

  const sendNoteRef = useRef(sendNote);
  sendNoteRef.current = sendNote;
  useEffect(() => {
    reload();
  }, [reload]);
  useEffect(() => () => sendNoteRef.current(), []);

  return {
    detail,
    error,
    note: note?.typed ?? "",
    changing: changes > 0,
    reload,
    settle,
    change,
    typeNote,
    sendNote,
  };
}
