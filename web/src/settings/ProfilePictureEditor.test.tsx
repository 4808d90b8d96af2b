import { fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import type { User } from "../api/session";
import { ToastProvider } from "../ui/toast";
import { ProfilePictureEditor } from "./ProfilePictureEditor";

const user: User = {
  id: "u",
  name: "Olivia Owner",
  email: "o@x.test",
  image: null,
  emailVerified: true,
  twoFactorEnabled: false,
  role: "user",
  impersonatedBy: null,
};

beforeEach(() => {
  // jsdom makes no object URLs; the editor only needs distinct addresses.
  let n = 0;
  URL.createObjectURL = vi.fn(() => `blob:picture-${++n}`);
  URL.revokeObjectURL = vi.fn();
});

function renderEditor() {
  render(
    <ToastProvider>
      <ProfilePictureEditor user={user} onProfileChanged={async () => {}}>
        <h2>Olivia Owner</h2>
      </ProfilePictureEditor>
    </ToastProvider>,
  );
}

function choose(file: File) {
  fireEvent.change(screen.getByLabelText("Profile picture"), { target: { files: [file] } });
}

/** The crop box's image finishes decoding at the given natural size. */
function decode(width: number, height: number) {
  const image = screen.getByRole("img", { name: "Profile picture preview" });
  Object.defineProperty(image, "naturalWidth", { value: width });
  Object.defineProperty(image, "naturalHeight", { value: height });
  fireEvent.load(image);
}

const png = () => new File(["x"], "me.png", { type: "image/png" });

test("Save picture waits for the image to decode", () => {
  renderEditor();
  choose(png());
  const save = screen.getByRole("button", { name: "Save picture" });
  expect(save).toBeDisabled();
  decode(1200, 800);
  expect(save).toBeEnabled();
  expect(screen.getByText("1.00×")).toBeInTheDocument();
});

test.each([
  [20_000, 100, "Choose a picture smaller than 50 megapixels."],
  [0, 0, "This picture could not be read. Please choose another image."],
])("an image of %i x %i closes the editor and uploads nothing", (width, height, text) => {
  const fetch = vi.spyOn(window, "fetch");
  renderEditor();
  choose(png());
  decode(width, height);
  expect(screen.queryByRole("button", { name: "Save picture" })).toBeNull();
  expect(screen.getByText(text)).toHaveAttribute("role", "alert");
  expect(fetch).not.toHaveBeenCalled();
});

test("the same file chosen twice opens the editor both times", () => {
  renderEditor();
  const file = png();
  choose(file);
  fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
  expect(screen.queryByRole("button", { name: "Save picture" })).toBeNull();
  choose(file);
  expect(screen.getByRole("button", { name: "Save picture" })).toBeInTheDocument();
});
