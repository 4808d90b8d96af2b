// The look shared by the header's menus and the pages' action menus.

export const menuPanelClass =
  "pop absolute top-full z-40 mt-1.5 w-60 max-w-[calc(100vw-2rem)] overflow-hidden rounded-lg border border-border-subtle bg-surface-card py-1 shadow-popover";

export const menuItemClass =
  "flex w-full items-center gap-2 px-3 py-1.5 text-left text-ui text-ink-secondary transition-colors hover:bg-surface-sunken hover:text-ink-primary focus-visible:bg-surface-sunken focus-visible:outline-none";

export const menuSeparatorClass = "my-1 border-t border-border-hairline";

export const headerButtonClass =
  "flex size-9 shrink-0 items-center justify-center rounded-md text-ink-secondary transition-colors hover:bg-surface-sunken hover:text-ink-primary focus-visible:outline-2 focus-visible:outline-accent";
