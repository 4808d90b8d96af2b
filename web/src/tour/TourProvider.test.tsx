import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useEffect } from "react";
import { MemoryRouter, useLocation } from "react-router";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { installDemoFetch, removeDemoFetch } from "./demoFetch";
import { TourProvider } from "./TourProvider";
import { useStartTour } from "./useStartTour";

vi.mock("./demoFetch", () => ({ installDemoFetch: vi.fn(), removeDemoFetch: vi.fn() }));

/** The service: the tour's state answers `tourAnswer`; everything else answers success. */
function serve(tourAnswer: () => Promise<Response>) {
  return vi.spyOn(window, "fetch").mockImplementation((input) => {
    const url = String(input);
    if (url.endsWith("/api/profile/tour")) return tourAnswer();
    return Promise.resolve(Response.json({ success: true }));
  });
}

const mounts = vi.fn();

beforeEach(() => {
  mounts.mockClear();
  vi.mocked(installDemoFetch).mockClear();
  vi.mocked(removeDemoFetch).mockClear();
});

function Page() {
  const start = useStartTour();
  const { pathname } = useLocation();
  useEffect(() => mounts(), []);
  return (
    <>
      <p>Page at {pathname}</p>
      <button type="button" onClick={start}>
        Show the tour again
      </button>
    </>
  );
}

function renderProvider(path = "/") {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <TourProvider>
        <Page />
      </TourProvider>
    </MemoryRouter>,
  );
}

describe("TourProvider", () => {
  test.each([
    ["not completed", { completed: false }],
    ["an answer without completed", {}],
  ])("starts the tour for %s, with the pages mounted afresh", async (_label, answer) => {
    serve(async () => Response.json(answer));
    renderProvider("/budgets");
    expect(await screen.findByRole("dialog", { name: "Welcome to Talvik" })).toBeInTheDocument();
    expect(await screen.findByText("Page at /")).toBeInTheDocument();
    expect(mounts).toHaveBeenCalledTimes(2);
    expect(installDemoFetch).toHaveBeenCalledOnce();
    expect(removeDemoFetch).not.toHaveBeenCalled();
  });

  test.each([
    ["completed", async () => Response.json({ completed: true })],
    ["a failed request", async () => Response.json({ message: "Boom" }, { status: 500 })],
    ["an unreachable service", () => Promise.reject(new TypeError("Failed to fetch"))],
  ])("starts nothing for %s", async (_label, answer) => {
    const fetchSpy = serve(answer);
    renderProvider();
    await waitFor(() => expect(fetchSpy).toHaveBeenCalled());
    await act(async () => {});
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(installDemoFetch).not.toHaveBeenCalled();
  });

  test("an answer that arrives after the provider unmounted starts nothing", async () => {
    let answer: (response: Response) => void = () => {};
    serve(() => new Promise((resolve) => (answer = resolve)));
    const { unmount } = renderProvider();
    unmount();
    await act(async () => answer(Response.json({ completed: false })));
    expect(installDemoFetch).not.toHaveBeenCalled();
  });

  test("leaving the page while the tour runs removes the interceptor", async () => {
    serve(async () => Response.json({ completed: false }));
    const { unmount } = renderProvider();
    await screen.findByText("1 of 14");
    unmount();
    expect(removeDemoFetch).toHaveBeenCalled();
  });

  test("ending the tour mounts the pages afresh; the profile's button starts it again at step 1", async () => {
    serve(async () => Response.json({ completed: true }));
    renderProvider("/settings/profile");
    await act(async () => {});
    fireEvent.click(screen.getByRole("button", { name: "Show the tour again" }));
    expect(screen.getByText("1 of 14")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Next" }));
    expect(screen.getByText("2 of 14")).toBeInTheDocument();
    expect(mounts).toHaveBeenCalledTimes(2);

    expect(installDemoFetch).toHaveBeenCalledOnce();

    fireEvent.click(screen.getByRole("button", { name: "Skip tour" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(mounts).toHaveBeenCalledTimes(3);
    expect(removeDemoFetch).toHaveBeenCalledOnce();
    expect(vi.mocked(removeDemoFetch).mock.invocationCallOrder[0]).toBeLessThan(
      mounts.mock.invocationCallOrder[2] ?? 0,
    );
  });
});
