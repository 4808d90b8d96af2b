import { fireEvent, render } from "@testing-library/react";
import { describe, expect, test } from "vitest";
import { Avatar, initials } from "./Avatar";

describe("initials", () => {
  test.each([
    ["Ada Byron Lovelace", "", "AL"],
    ["  grace   hopper ", "", "GH"],
    ["alan", "", "AL"],
    ["", "maria@example.com", "MA"],
    ["   ", "x@example.com", "X@"],
    ["", "", ""],
    ["Q", "", "Q"],
    ["😀 Smile", "", "😀S"],
  ])("%j (fallback %j) gives %j", (name, fallback, expected) => {
    expect(initials(name, fallback)).toBe(expected);
  });
});

describe("Avatar", () => {
  const user = { name: "Ada Lovelace", email: "ada@example.com", image: "/pictures/a.png" };

  test("shows the initials once the picture fails, and tries a new address", () => {
    const { container, rerender } = render(<Avatar user={user} />);
    const img = container.querySelector("img");
    if (!img) throw new Error("no picture shown");
    expect(img).toHaveAttribute("src", "/pictures/a.png");
    fireEvent.error(img);
    expect(container.querySelector("img")).toBeNull();
    expect(container).toHaveTextContent("AL");

    // The same address stays failed across renders; a new one is tried.
    rerender(<Avatar user={{ ...user }} />);
    expect(container.querySelector("img")).toBeNull();
    rerender(<Avatar user={{ ...user, image: "/pictures/b.png" }} />);
    expect(container.querySelector("img")).toHaveAttribute("src", "/pictures/b.png");
  });

  test("without a picture or name it falls back to the e-mail address", () => {
    const { container } = render(
      <Avatar user={{ name: "", email: "zoe@example.com", image: null }} />,
    );
    expect(container).toHaveTextContent("ZO");
    expect(container.firstChild).toHaveAttribute("aria-hidden", "true");
  });
});
