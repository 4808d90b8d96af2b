import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { apiFetch, probeHealth } from "../../api/client";
import { OfflineBanner } from "./OfflineBanner";

afterEach(async () => {
  // leave the page's offline flag clear for the next test
  vi.stubGlobal(
    "fetch",
    vi.fn(async () => Response.json({})),
  );
  await probeHealth();
  vi.unstubAllGlobals();
});

test("Retry probes again; the banner stays while the service is away and goes when it answers", async () => {
  const fetch = vi.fn<typeof window.fetch>(async () => {
    throw new TypeError("Failed to fetch");
  });
  vi.stubGlobal("fetch", fetch);
  await apiFetch("/api/plaid/items").catch(() => {});
  render(<OfflineBanner />);
  const retry = screen.getByRole("button", { name: "Retry" });

  fireEvent.click(retry);
  expect(retry).toHaveTextContent("Retrying…");
  expect(retry).toBeDisabled();
  await vi.waitFor(() => expect(retry).toHaveTextContent(/^Retry$/));
  expect(retry).toBeEnabled();
  expect(screen.getByRole("status")).toHaveTextContent("You're offline.");

  fetch.mockResolvedValue(Response.json({ ok: true }));
  fireEvent.click(retry);
  await vi.waitFor(() => expect(screen.queryByRole("status")).toBeNull());
  expect(fetch.mock.calls.map(([url]) => String(url).replace(/^.*\/api/, "/api"))).toEqual([
    "/api/plaid/items",
    "/api/health",
    "/api/health",
  ]);
});
