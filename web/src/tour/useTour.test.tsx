import { act, fireEvent, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter, useLocation, useNavigate } from "react-router";
import { beforeEach, describe, expect, type MockInstance, test, vi } from "vitest";
import { markDemoEvent } from "./markDemoEvent";
import { useTour } from "./useTour";

let fetchSpy: MockInstance<typeof window.fetch>;

beforeEach(() => {
  fetchSpy = vi.spyOn(window, "fetch").mockResolvedValue(Response.json({ success: true }));
});

function completions(): number {
  return fetchSpy.mock.calls.filter(
    ([url, init]) => String(url).endsWith("/api/profile/tour/complete") && init?.method === "POST",
  ).length;
}

function renderTour(path = "/") {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <MemoryRouter initialEntries={[path]}>{children}</MemoryRouter>
  );
  return renderHook(
    () => ({ tour: useTour(), pathname: useLocation().pathname, navigate: useNavigate() }),
    { wrapper },
  );
}

describe("useTour", () => {
  test("is inactive until started, then walks the steps with next and back", () => {
    const { result } = renderTour();
    expect(result.current.tour).toMatchObject({ active: false, index: 0, count: 14, step: null });
    act(() => result.current.tour.start());
    expect(result.current.tour).toMatchObject({ active: true, index: 0 });
    expect(result.current.tour.step?.title).toBe("Welcome to Talvik");
    act(() => result.current.tour.back());
    expect(result.current.tour.index).toBe(0);
    act(() => result.current.tour.next());
    act(() => result.current.tour.next());
    expect(result.current.tour.step?.anchor).toBe("activity");
    act(() => result.current.tour.back());
    expect(result.current.tour.step?.anchor).toBe("net-worth");
    expect(completions()).toBe(0);
  });

  test("skip ends the tour and sends the completion once", () => {
    const { result } = renderTour();
    act(() => result.current.tour.start());
    act(() => result.current.tour.skip());
    expect(result.current.tour).toMatchObject({ active: false, step: null });
    expect(completions()).toBe(1);
  });

  test("next on the last step ends the tour like skip; starting again begins at step 1", () => {
    const { result } = renderTour();
    act(() => result.current.tour.start());
    for (let i = 0; i < 13; i++) act(() => result.current.tour.next());
    expect(result.current.tour.step?.finale).toBe(true);
    expect(result.current.pathname).toBe("/");
    act(() => result.current.tour.next());
    expect(result.current.tour.active).toBe(false);
    expect(completions()).toBe(1);

    act(() => result.current.tour.start());
    act(() => result.current.tour.next());
    act(() => result.current.tour.start());
    expect(result.current.tour).toMatchObject({ active: true, index: 0 });
  });

  test("the member's Escape skips the tour; the tour's own marked Escape does not", () => {
    const { result } = renderTour();
    fireEvent.keyDown(document, { key: "Escape" });
    expect(completions()).toBe(0);

    act(() => result.current.tour.start());
    const marked = new KeyboardEvent("keydown", { key: "Escape", bubbles: true });
    markDemoEvent(marked);
    act(() => {
      document.body.dispatchEvent(marked);
    });
    fireEvent.keyDown(document.body, { key: "Enter" });
    expect(result.current.tour.active).toBe(true);

    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(result.current.tour.active).toBe(false);
    expect(completions()).toBe(1);
  });

  test("an Escape a menu stops before the document still skips the tour", () => {
    const { result } = renderTour();
    act(() => result.current.tour.start());
    const menu = document.createElement("div");
    menu.addEventListener("keydown", (event) => event.stopPropagation());
    document.body.append(menu);
    fireEvent.keyDown(menu, { key: "Escape" });
    expect(result.current.tour.active).toBe(false);
    menu.remove();
  });

  test("keeps the page on the step's route: a navigation elsewhere is sent back", () => {
    const { result } = renderTour("/settings/profile");
    act(() => result.current.tour.start());
    expect(result.current.pathname).toBe("/");
    act(() => void result.current.navigate("/budgets"));
    expect(result.current.pathname).toBe("/");
    for (let i = 0; i < 4; i++) act(() => result.current.tour.next());
    expect(result.current.pathname).toBe("/accounts");
    act(() => void result.current.navigate(-1));
    expect(result.current.pathname).toBe("/accounts");

    act(() => result.current.tour.skip());
    act(() => void result.current.navigate("/budgets"));
    expect(result.current.pathname).toBe("/budgets");
  });
});
