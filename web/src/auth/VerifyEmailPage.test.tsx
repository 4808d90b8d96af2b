import { render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { MemoryRouter } from "react-router";
import { beforeEach, expect, test, vi } from "vitest";
import { VerifyEmailPage } from "./VerifyEmailPage";

const fetchMock = vi.fn<typeof fetch>();

beforeEach(() => {
  fetchMock.mockReset();
  vi.stubGlobal("fetch", fetchMock);
});

function open(path: string) {
  render(
    <StrictMode>
      <MemoryRouter initialEntries={[path]}>
        <VerifyEmailPage />
      </MemoryRouter>
    </StrictMode>,
  );
}

test.each([
  ["an accepted link", () => fetchMock.mockResolvedValueOnce(new Response("{}")), "Email verified"],
  [
    "a refused link",
    () => fetchMock.mockResolvedValueOnce(new Response("{}", { status: 400 })),
    "That link did not work",
  ],
  [
    "an unreachable service",
    () => fetchMock.mockRejectedValueOnce(new TypeError("Failed to fetch")),
    "That link did not work",
  ],
])("%s is confirmed with one request", async (_, answer, heading) => {
  answer();
  // a second use of a single-use link would be refused
  fetchMock.mockResolvedValue(new Response("{}", { status: 400 }));
  open("/verify?token=a%2Bb");
  expect(await screen.findByRole("heading", { name: heading })).toBeInTheDocument();
  expect(fetchMock).toHaveBeenCalledTimes(1);
  expect(String(fetchMock.mock.calls[0]?.[0])).toMatch(/\/api\/auth\/verify-email\?token=a%2Bb$/);
});

test("without a token the address counts as verified and nothing is sent", () => {
  open("/verify");
  expect(screen.getByRole("heading", { name: "Email verified" })).toBeInTheDocument();
  expect(fetchMock).not.toHaveBeenCalled();
});
