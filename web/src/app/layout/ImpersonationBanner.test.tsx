import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import type { User } from "../../api/session";
import { ImpersonationBanner } from "./ImpersonationBanner";

afterEach(() => {
  vi.unstubAllGlobals();
});

const user: User = {
  id: "u/1?x=2&y #3",
  name: "Ada",
  email: "ada@example.com",
  image: null,
  emailVerified: true,
  twoFactorEnabled: false,
  role: "user",
  impersonatedBy: "staff-1",
};

test("Stop ends the impersonation, then reopens the console at the user, id encoded", async () => {
  const fetch = vi.fn<typeof window.fetch>(async () => Response.json({}));
  const assign = vi.fn();
  vi.stubGlobal("fetch", fetch);
  vi.stubGlobal("location", { assign });
  render(<ImpersonationBanner user={user} />);
  expect(screen.getByRole("status")).toHaveTextContent("Viewing as ada@example.com · read-only");

  fireEvent.click(screen.getByRole("button", { name: "Stop" }));
  await vi.waitFor(() => expect(assign).toHaveBeenCalledOnce());
  expect(assign).toHaveBeenCalledWith("/admin/users?id=u%2F1%3Fx%3D2%26y%20%233");
  expect(fetch.mock.calls[0]?.[0]).toMatch(/\/api\/auth\/admin\/stop-impersonating$/);
  expect(fetch.mock.calls[0]?.[1]?.method).toBe("POST");
});
