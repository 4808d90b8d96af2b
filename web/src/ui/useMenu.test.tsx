import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, test } from "vitest";
import { moveMenuFocus, useMenu } from "./useMenu";

function Harness({ tabCloses }: { tabCloses: boolean }) {
  const menu = useMenu({ tabCloses });
  return (
    <>
      <div ref={menu.wrapper}>
        <button ref={menu.button} type="button" onKeyDown={menu.onButtonKeyDown}>
          Open
        </button>
        {menu.open && (
          <div ref={menu.menu} role="menu" tabIndex={-1} onKeyDown={menu.onMenuKeyDown}>
            <button type="button" role="menuitem">
              A
            </button>
            <button type="button" role="menuitem" disabled>
              B
            </button>
            <button type="button" role="menuitem">
              C
            </button>
          </div>
        )}
      </div>
      <button type="button">After</button>
    </>
  );
}

describe("moving the focus in a menu", () => {
  test.each([
    { key: "ArrowDown", from: "A", to: "C" },
    { key: "ArrowDown", from: "C", to: "A" },
    { key: "ArrowUp", from: "A", to: "C" },
    { key: "ArrowUp", from: "menu", to: "C" },
    { key: "ArrowDown", from: "menu", to: "A" },
    { key: "Home", from: "C", to: "A" },
    { key: "End", from: "A", to: "C" },
    { key: "x", from: "A", to: "A" },
  ])("$key from $from focuses $to", async ({ key, from, to }) => {
    render(<Harness tabCloses />);
    screen.getByRole("button", { name: "Open" }).focus();
    await userEvent.keyboard("{ArrowDown}");
    const menu = screen.getByRole("menu");
    (from === "menu" ? menu : screen.getByRole("menuitem", { name: from })).focus();
    expect(moveMenuFocus(menu, key)).toBe(key !== "x");
    expect(document.activeElement).toBe(screen.getByRole("menuitem", { name: to }));
  });
});

describe("closing keys", () => {
  test.each([
    { tabCloses: true, tabFocus: "Open", openAfterTab: false },
    { tabCloses: false, tabFocus: "After", openAfterTab: true },
  ])(
    "Tab with tabCloses $tabCloses goes to $tabFocus",
    async ({ tabCloses, tabFocus, openAfterTab }) => {
      const user = userEvent.setup();
      render(<Harness tabCloses={tabCloses} />);
      const open = screen.getByRole("button", { name: "Open" });
      open.focus();
      await user.keyboard("{ArrowUp}");
      expect(document.activeElement).toBe(screen.getByRole("menuitem", { name: "C" }));
      await user.tab();
      expect(document.activeElement).toBe(screen.getByRole("button", { name: tabFocus }));
      expect(screen.queryByRole("menu") !== null).toBe(openAfterTab);
      if (openAfterTab) {
        screen.getByRole("menuitem", { name: "A" }).focus();
        await user.keyboard("{Escape}");
        expect(screen.queryByRole("menu")).toBeNull();
        expect(document.activeElement).toBe(open);
      }
    },
  );
});
