import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { LoadMore } from "./AdminTable";

test("Load more takes a double click, a click and a key press each as one press", async () => {
  const onLoad = vi.fn();
  render(<LoadMore next="2" onLoad={onLoad} />);
  const button = screen.getByRole("button", { name: "Load more" });
  const user = userEvent.setup();
  await user.dblClick(button);
  expect(onLoad).toHaveBeenCalledTimes(1);
  await user.click(button);
  await user.keyboard("{Enter}");
  expect(onLoad).toHaveBeenCalledTimes(3);
});
