import { afterEach, expect, test, vi } from "vitest";
import { defaultCrop } from "../ui/cropSquare";
import { saveProfilePicture } from "./api";

afterEach(() => {
  vi.useRealTimers();
});

const file = () => new File(["x"], "me.png", { type: "image/png" });

test("a picture goes as multipart fields picture then crop; removal is a bare DELETE", async () => {
  const fetch = vi
    .spyOn(window, "fetch")
    .mockResolvedValueOnce(Response.json({ image: "http://pics/1" }))
    .mockResolvedValueOnce(Response.json({ image: null }));
  expect(await saveProfilePicture(file(), { x: 0.2, y: 0.5, zoom: 1.5 })).toEqual({
    image: "http://pics/1",
  });
  const [url, init] = fetch.mock.calls[0] ?? [];
  expect(String(url)).toMatch(/\/api\/profile\/picture$/);
  expect(init?.method).toBe("POST");
  expect(init?.credentials).toBe("include");
  const form = init?.body as FormData;
  expect([...form.keys()]).toEqual(["picture", "crop"]);
  expect((form.get("picture") as File).name).toBe("me.png");
  expect(form.get("crop")).toBe('{"x":0.2,"y":0.5,"zoom":1.5}');
  expect(await saveProfilePicture(null, defaultCrop)).toEqual({ image: null });
  expect(fetch.mock.calls[1]?.[1]).toMatchObject({ method: "DELETE" });
  expect(fetch.mock.calls[1]?.[1]?.body).toBeUndefined();
});

test.each([
  [
    "413",
    () => Response.json({ message: "Too big" }, { status: 413 }),
    "Choose a picture smaller than 5 MB.",
  ],
  ["a message", () => Response.json({ message: "Bad crop" }, { status: 400 }), "Bad crop"],
  [
    "a body that is not JSON",
    () => new Response("<html>", { status: 502 }),
    "Your picture could not be saved. Please try again.",
  ],
  [
    "a message that is no text",
    () => Response.json({ message: 4 }, { status: 500 }),
    "Your picture could not be saved. Please try again.",
  ],
])("a refusal with %s", async (_case, answer, text) => {
  vi.spyOn(window, "fetch").mockResolvedValueOnce(answer());
  await expect(saveProfilePicture(file(), defaultCrop)).rejects.toThrow(text);
});

test("an unreachable service fails with the web view's own text", async () => {
  vi.spyOn(window, "fetch").mockRejectedValueOnce(new TypeError("Failed to fetch"));
  await expect(saveProfilePicture(file(), defaultCrop)).rejects.toThrow("Failed to fetch");
});

test("a slow save is waited for, however long: the stored picture is what the member sees", async () => {
  vi.useFakeTimers();
  let answer = (_response: Response) => {};
  // Like the web view's own fetch: an aborted request rejects.
  vi.spyOn(window, "fetch").mockImplementationOnce(
    (_url, init) =>
      new Promise((resolve, reject) => {
        answer = resolve;
        init?.signal?.addEventListener("abort", () =>
          reject(new DOMException("aborted", "AbortError")),
        );
      }),
  );
  const saving = saveProfilePicture(file(), defaultCrop);
  await vi.advanceTimersByTimeAsync(10 * 60_000);
  answer(Response.json({ image: "http://pics/slow" }));
  expect(await saving).toEqual({ image: "http://pics/slow" });
});
