import { Camera, LoaderCircle, Trash2 } from "lucide-react";
import { type KeyboardEvent, type RefObject, useEffect, useId, useRef, useState } from "react";
import type { User } from "../api/session";
import { Avatar } from "../ui/Avatar";

const itemClass =
  "flex w-full items-center gap-2 px-3 py-2 text-left text-[13px] hover:bg-surface-sunken focus:bg-surface-sunken focus:outline-none";

/** The round picture of the identity card: chooses a picture, or opens change/remove. */
export function AvatarButton({
  user,
  buttonRef,
  hintId,
  disabled,
  onChoose,
  onRemove,
}: {
  user: Pick<User, "name" | "email" | "image">;
  buttonRef: RefObject<HTMLButtonElement | null>;
  hintId: string;
  disabled: boolean;
  onChoose: () => void;
  onRemove: () => void;
}) {
  const menuId = useId();
  const buttonId = useId();
  const wrapper = useRef<HTMLDivElement>(null);
  const items = useRef<(HTMLButtonElement | null)[]>([]);
  const [open, setOpen] = useState(false);
  // Which item takes the focus once the menu has rendered.
  const [focusIndex, setFocusIndex] = useState(0);
  const hasPicture = Boolean(user.image);

  useEffect(() => {
    if (open) items.current[focusIndex]?.focus();
  }, [open, focusIndex]);

  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: globalThis.PointerEvent) => {
      if (event.target instanceof Node && !wrapper.current?.contains(event.target)) setOpen(false);
    };
    document.addEventListener("pointerdown", onPointerDown);
    return () => document.removeEventListener("pointerdown", onPointerDown);
  }, [open]);

  // After an upload or removal the keyboard position comes back to this button.
  const wasDisabled = useRef(disabled);
  useEffect(() => {
    if (wasDisabled.current && !disabled) {
      const focused = document.activeElement;
      if (!focused || focused === document.body) buttonRef.current?.focus({ preventScroll: true });
    }
    wasDisabled.current = disabled;
  }, [disabled, buttonRef]);

  const openAt = (index: number) => {
    if (open) items.current[index]?.focus();
    setFocusIndex(index);
    setOpen(true);
  };
  const closeMenu = () => {
    setOpen(false);
    buttonRef.current?.focus();
  };

  const onButtonKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (!hasPicture || disabled) return;
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      openAt(event.key === "ArrowDown" ? 0 : 1);
    }
  };

  const onMenuKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const at = items.current.indexOf(document.activeElement as HTMLButtonElement);
    const moves: Record<string, number> = {
      ArrowDown: at === 0 ? 1 : 0,
      ArrowUp: at === 0 ? 1 : 0,
      Home: 0,
      End: 1,
    };
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      closeMenu();
      return;
    }
    const target = moves[event.key];
    if (target === undefined) return;
    event.preventDefault();
    items.current[target]?.focus();
  };

  const choose = (action: () => void) => {
    closeMenu();
    action();
  };

  return (
    // Focus leaving the button and its menu closes the menu; blur is no interaction of its own.
    // biome-ignore lint/a11y/noStaticElementInteractions: see above
    <div
      ref={wrapper}
      className="relative shrink-0"
      onBlur={(event) => {
        if (open && !wrapper.current?.contains(event.relatedTarget as Node | null)) setOpen(false);
      }}
    >
      <button
        ref={buttonRef}
        id={buttonId}
        type="button"
        aria-label={hasPicture ? "Profile picture options" : "Upload profile picture"}
        title={hasPicture ? "Change or remove profile picture" : "Choose a profile picture"}
        aria-describedby={hintId}
        aria-haspopup={hasPicture ? "menu" : undefined}
        aria-expanded={hasPicture ? open : undefined}
        aria-controls={hasPicture && open ? menuId : undefined}
        disabled={disabled}
        onClick={() => {
          if (!hasPicture) onChoose();
          else if (open) setOpen(false);
          else openAt(0);
        }}
        onKeyDown={onButtonKeyDown}
        className="relative block size-20 rounded-full focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent"
      >
        <Avatar user={user} className="size-20 text-[28px]" />
        <span className="absolute right-0 bottom-0 flex size-6 items-center justify-center rounded-full border border-border-subtle bg-surface-card text-ink-secondary">
          {disabled ? (
            <LoaderCircle
              aria-hidden="true"
              size={13}
              className="animate-spin motion-reduce:animate-none"
            />
          ) : (
            <Camera aria-hidden="true" size={13} />
          )}
        </span>
      </button>
      {open && (
        <div
          id={menuId}
          role="menu"
          aria-labelledby={buttonId}
          onKeyDown={onMenuKeyDown}
          className="pop absolute top-full left-0 z-30 mt-1.5 w-48 overflow-hidden rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover"
        >
          <button
            ref={(node) => {
              items.current[0] = node;
            }}
            type="button"
            role="menuitem"
            tabIndex={-1}
            onClick={() => choose(onChoose)}
            className={`${itemClass} text-ink-primary`}
          >
            <Camera aria-hidden="true" size={15} />
            Change picture
          </button>
          <button
            ref={(node) => {
              items.current[1] = node;
            }}
            type="button"
            role="menuitem"
            tabIndex={-1}
            onClick={() => choose(onRemove)}
            className={`${itemClass} text-negative`}
          >
            <Trash2 aria-hidden="true" size={15} />
            Remove picture
          </button>
        </div>
      )}
    </div>
  );
}
