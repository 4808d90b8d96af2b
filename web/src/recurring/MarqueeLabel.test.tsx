import { render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { MarqueeLabel } from "./MarqueeLabel";

test("a label at rest ends in an ellipsis box and carries its full name as the hover title", () => {
  const name = "Spotify Premium Family with a name longer than its row";
  render(<MarqueeLabel text={name} sliding={false} />);
  const label = screen.getByText(name);
  expect(label).toHaveClass("truncate");
  expect(label).toHaveAttribute("title", name);
});
