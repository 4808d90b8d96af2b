import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, test, vi } from "vitest";
import { AddAccountMenu } from "./AddAccountMenu";

function setup(connectDisabled = false) {
  const onConnect = vi.fn();
  const onManual = vi.fn();
  render(
    <AddAccountMenu
      connectDisabled={connectDisabled}
      connectUnavailable={false}
      connecting={false}
      onConnect={onConnect}
      onManual={onManual}
    />,
  );
  return {
    user: userEvent.setup(),
    onConnect,
    onManual,
    button: screen.getByRole("button", { name: /Add account/ }),
  };
}

describe("add-account menu", () => {
  test("keys move with wrap-around; Escape closes and gives the focus back", async () => {
    const { user, button } = setup();
    button.focus();
    await user.keyboard("{ArrowUp}");
    const items = screen.getAllByRole("menuitem");
    expect(items[1]).toHaveFocus();
    expect(items[1]).toHaveTextContent("Add manually");
    await user.keyboard("{ArrowDown}");
    expect(items[0]).toHaveFocus();
    await user.keyboard("{End}");
    expect(items[1]).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    expect(button).toHaveFocus();
  });

  test("a disabled connect choice is skipped; choosing closes the menu and runs the action", async () => {
    const { user, button, onManual } = setup(true);
    await user.click(button);
    expect(screen.getByRole("menuitem", { name: /Connect with Plaid/ })).toBeDisabled();
    expect(screen.getByRole("menuitem", { name: /Add manually/ })).toHaveFocus();
    await user.keyboard("{Enter}");
    expect(onManual).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
    expect(button).toHaveFocus();
  });
});
