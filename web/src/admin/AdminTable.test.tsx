import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { LoadMore } from "./AdminTable";

test("Load more calls onLoad on every press: each click of a double click, a click and a key", async () => {
  const onLoad = vi.fn();
  render(<LoadMore next="2" onLoad={onLoad} />);
  const button = screen.getByRole("button", { name: "Load more" });
  const user = userEvent.setup();
  await user.dblClick(button);
  expect(onLoad).toHaveBeenCalledTimes(2);
  await user.click(button);
  await user.keyboard("{Enter}");
  expect(onLoad).toHaveBeenCalledTimes(4);
  expect(button).toBeEnabled();
});
