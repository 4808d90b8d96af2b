import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test } from "vitest";
import { ToastProvider } from "../ui/toast";
import { ExportMenu } from "./ExportMenu";

test.each(["{Enter}", " ", "{ArrowDown}"])(
  "%s on Export opens the formats on CSV; Escape gives the focus back",
  async (key) => {
    const user = userEvent.setup();
    render(
      <ToastProvider>
        <ExportMenu query={{}} />
      </ToastProvider>,
    );
    const button = screen.getByRole("button", { name: "Export" });
    button.focus();
    await user.keyboard(key);
    expect(screen.getByRole("menu", { name: "Export format" })).toBeInTheDocument();
    expect(screen.getByRole("menuitem", { name: /CSV/ })).toHaveFocus();
    await user.keyboard("{End}");
    expect(screen.getByRole("menuitem", { name: /JSON/ })).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(button).toHaveFocus();
  },
);
