import { Camera, LoaderCircle, Trash2 } from "lucide-react";
import { type KeyboardEvent, type RefObject, useEffect, useId, useRef } from "react";
import type { User } from "../api/session";
import { Avatar } from "../ui/Avatar";
import { useMenu } from "../ui/useMenu";

const itemClass =
  "flex w-full items-center gap-2 px-3 py-2 text-left text-body hover:bg-surface-sunken focus:bg-surface-sunken focus:outline-none";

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
  // Tab leaves the menu as on any page; the focus going elsewhere closes it.
  const menu = useMenu({ tabCloses: false, button: buttonRef });
  const { open, wrapper } = menu;
  const hasPicture = Boolean(user.image);

  // After an upload or removal the keyboard position comes back to this button.
  const wasDisabled = useRef(disabled);
  useEffect(() => {
    if (wasDisabled.current && !disabled) {
      const focused = document.activeElement;
      if (!focused || focused === document.body) buttonRef.current?.focus({ preventScroll: true });
    }
    wasDisabled.current = disabled;
  }, [disabled, buttonRef]);

  const onButtonKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (!hasPicture || disabled) return;
    menu.onButtonKeyDown(event);
  };

  return (
    // Focus leaving the button and its menu closes the menu; blur is no interaction of its own.
    // biome-ignore lint/a11y/noStaticElementInteractions: see above
    <div
      ref={wrapper}
      className="relative shrink-0"
      onBlur={(event) => {
        if (open && !wrapper.current?.contains(event.relatedTarget as Node | null)) {
          menu.close(false);
        }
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
          else menu.toggle();
        }}
        onKeyDown={onButtonKeyDown}
        className="relative block size-20 rounded-full focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent"
      >
        <Avatar user={user} className="size-20 text-display-lg" />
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
          ref={menu.menu}
          onKeyDown={menu.onMenuKeyDown}
          className="pop absolute top-full left-0 z-30 mt-1.5 w-48 overflow-hidden rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover"
        >
          <button
            type="button"
            role="menuitem"
            tabIndex={-1}
            onClick={menu.choose(onChoose)}
            className={`${itemClass} text-ink-primary`}
          >
            <Camera aria-hidden="true" size={15} />
            Change picture
          </button>
          <button
            type="button"
            role="menuitem"
            tabIndex={-1}
            onClick={menu.choose(onRemove)}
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
