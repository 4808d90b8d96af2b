import { act, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { expect, test } from "vitest";
import { SessionGate } from "./SessionGate";

test("signed out, an application address is replaced by sign-in, so Back skips it", async () => {
  const router = createMemoryRouter(
    [
      { path: "/login", element: <p>sign-in page</p> },
      { path: "/signup", element: <p>sign-up page</p> },
      {
        path: "*",
        element: (
          <SessionGate status="out" onRetry={async () => {}}>
            accounts page
          </SessionGate>
        ),
      },
    ],
    { initialEntries: ["/signup", "/accounts"] },
  );
  render(<RouterProvider router={router} />);
  expect(await screen.findByText("sign-in page")).toBeInTheDocument();

  await act(() => router.navigate(-1));
  expect(screen.getByText("sign-up page")).toBeInTheDocument();
});
