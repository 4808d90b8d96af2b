import { X } from "lucide-react";
import {
  type ChangeEvent,
  type MouseEvent,
  type ReactNode,
  useEffect,
  useId,
  useRef,
  useState,
} from "react";
import type { User } from "../api/session";
import { type Crop, defaultCrop, pictureTypes } from "../ui/cropSquare";
import { useEscapeLayer } from "../ui/useEscapeLayer";
import { busyFor, useRun } from "../ui/useRun";
import { AvatarButton } from "./AvatarButton";
import { saveProfilePicture } from "./api";
import { CropEditor } from "./CropEditor";
import {
  type Dimensions,
  pictureDimensionsError,
  pictureFileError,
  pictureUnreadableError,
} from "./pictureRules";
import {
  settingsHintClass,
  settingsPrimaryButtonClass,
  settingsSecondaryButtonClass,
} from "./settingsClasses";

type Picture = { file: File; url: string };
type Busy = "upload" | "remove" | null;

const outside = (rect: DOMRect, x: number, y: number) =>
  x < rect.left || x > rect.right || y < rect.top || y > rect.bottom;

/** The user's picture beside `children`: choose, frame in a modal editor, save or remove. */
export function ProfilePictureEditor({
  user,
  onProfileChanged,
  children,
}: {
  user: User;
  onProfileChanged: () => Promise<void>;
  children: ReactNode;
}) {
  const hintId = useId();
  const headingId = useId();
  const fileInput = useRef<HTMLInputElement>(null);
  const avatarButton = useRef<HTMLButtonElement>(null);
  const dialog = useRef<HTMLDialogElement>(null);
  const pressedOutside = useRef(false);
  const [image, setImage] = useState(user.image);
  const [picture, setPicture] = useState<Picture | null>(null);
  const [dimensions, setDimensions] = useState<Dimensions | null>(null);
  const [crop, setCrop] = useState<Crop>({ ...defaultCrop });
  const [busy, setBusy] = useState<Busy>(null);
  const [error, setError] = useState<string | null>(null);
  const { run } = useRun();
  const editing = picture !== null;

  // Each object URL lives exactly as long as its picture is being edited.
  useEffect(() => {
    if (!picture) return;
    return () => URL.revokeObjectURL(picture.url);
  }, [picture]);

  useEffect(() => {
    const element = dialog.current;
    if (!editing || !element) return;
    if (!element.open) {
      if (typeof element.showModal === "function") element.showModal();
      else element.setAttribute("open", "");
    }
    const previousOverflow = document.body.style.overflow;
    document.body.style.overflow = "hidden";
    const returnTo = avatarButton.current;
    return () => {
      document.body.style.overflow = previousOverflow;
      if (element.open && typeof element.close === "function") element.close();
      returnTo?.focus({ preventScroll: true });
    };
  }, [editing]);

  const closeEditor = () => {
    if (busy) return;
    setPicture(null);
    setDimensions(null);
    setError(null);
  };
  useEscapeLayer(closeEditor, editing);

  const openPicker = () => fileInput.current?.click();

  const onFile = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Emptied at once, so choosing the same file again still counts as a choice.
    event.target.value = "";
    if (!file || busy) return;
    setError(null);
    setPicture(null);
    setDimensions(null);
    setCrop({ ...defaultCrop });
    const refusal = pictureFileError(file);
    if (refusal) setError(refusal);
    else setPicture({ file, url: URL.createObjectURL(file) });
  };

  const dropPicture = (reason: string) => {
    setPicture(null);
    setDimensions(null);
    setError(reason);
  };

  const save = async (file: File | null) => {
    if (busy || (file && !dimensions)) return;
    setError(null);
    const result = await run(
      async () => {
        const answer = await saveProfilePicture(file, crop);
        setImage(answer.image);
        await onProfileChanged();
      },
      file ? "Photo updated" : "Photo removed",
      { busy: busyFor(setBusy, file ? "upload" : "remove") },
    );
    if (result.ok) {
      setPicture(null);
      setDimensions(null);
    }
  };

  const input = (
    <input
      ref={fileInput}
      type="file"
      aria-label="Profile picture"
      accept={pictureTypes.join(",")}
      disabled={busy !== null}
      onChange={onFile}
      className="hidden"
    />
  );

  // A press that starts and ends on the backdrop closes; a drag out of the dialog does not.
  const onDialogPointerDown = (event: MouseEvent<HTMLDialogElement>) => {
    const rect = event.currentTarget.getBoundingClientRect();
    pressedOutside.current =
      event.target === event.currentTarget && outside(rect, event.clientX, event.clientY);
  };
  const onDialogClick = (event: MouseEvent<HTMLDialogElement>) => {
    const rect = event.currentTarget.getBoundingClientRect();
    const endedOutside =
      event.target === event.currentTarget && outside(rect, event.clientX, event.clientY);
    if (pressedOutside.current && endedOutside) closeEditor();
    pressedOutside.current = false;
  };

  return (
    <div className="flex flex-wrap items-center gap-5">
      <AvatarButton
        user={{ ...user, image }}
        buttonRef={avatarButton}
        hintId={hintId}
        disabled={busy !== null}
        onChoose={openPicker}
        onRemove={() => void save(null)}
      />
      <div className="min-w-0 flex-1">
        {children}
        {!editing && input}
        <p id={hintId} className={`mt-1 ${settingsHintClass}`}>
          JPG, PNG, or WebP. Up to 5 MB.
        </p>
        {error && !editing && (
          <p role="alert" className="mt-1 text-sm text-negative">
            {error}
          </p>
        )}
        {busy === "remove" && (
          <p role="status" className={`mt-1 ${settingsHintClass}`}>
            Removing profile picture…
          </p>
        )}
      </div>

      {picture && (
        // biome-ignore lint/a11y/useKeyWithClickEvents: Escape closes it through the escape layer
        <dialog
          ref={dialog}
          aria-labelledby={headingId}
          aria-busy={busy !== null}
          onCancel={(event) => {
            // The browser's own close request takes the same way out, so element and state agree.
            event.preventDefault();
            closeEditor();
          }}
          onPointerDown={onDialogPointerDown}
          onClick={onDialogClick}
          className="m-auto flex max-h-[calc(100vh-2rem)] w-[min(calc(100vw-2rem),610px)] max-w-none flex-col overflow-y-auto rounded-xl border border-border-subtle bg-surface-card p-0 text-ink-primary shadow-popover backdrop:bg-overlay"
        >
          <div className="flex items-center justify-between gap-3 px-6 pt-5 pb-3">
            <h2 id={headingId} className="text-display-xs font-semibold">
              Edit profile picture
            </h2>
            <button
              type="button"
              aria-label="Close picture editor"
              disabled={busy !== null}
              onClick={closeEditor}
              className="flex size-9 items-center justify-center rounded-md text-ink-secondary hover:text-ink-primary disabled:opacity-40"
            >
              <X aria-hidden="true" size={18} />
            </button>
          </div>
          <div className="flex-1 px-6 pb-4">
            {input}
            <CropEditor
              key={picture.url}
              src={picture.url}
              crop={crop}
              dimensions={dimensions}
              disabled={busy !== null}
              name={user.name}
              onChoosePicture={openPicker}
              onLoad={(loaded) => {
                const refusal = pictureDimensionsError(loaded);
                if (refusal) dropPicture(refusal);
                else setDimensions(loaded);
              }}
              onError={() => dropPicture(pictureUnreadableError)}
              onChange={(next) => {
                setCrop(next);
                setError(null);
              }}
            />
            {error && (
              <p role="alert" className="mt-3 text-sm text-negative">
                {error}
              </p>
            )}
          </div>
          <div className="sticky bottom-0 flex justify-end gap-2 border-t border-border-hairline bg-surface-card px-6 py-4">
            <button
              type="button"
              disabled={busy !== null}
              onClick={closeEditor}
              className={settingsSecondaryButtonClass}
            >
              Cancel
            </button>
            <button
              type="button"
              disabled={busy !== null || !dimensions}
              onClick={() => void save(picture.file)}
              className={settingsPrimaryButtonClass}
            >
              {busy === "upload" ? "Saving picture…" : "Save picture"}
            </button>
          </div>
        </dialog>
      )}
    </div>
  );
}
