import { act, render, screen, waitFor } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { getReadOnlyMode, setReadOnlyMode } from "../api/readOnlyMode";
import { HouseholdProvider, useHousehold } from "./HouseholdProvider";

const viewerHousehold = {
  householdId: "h1",
  name: "Hill household",
  viewerRole: "VIEWER",
  viewerUserId: "u1",
  members: [],
  invites: [],
};

let reloadHousehold: () => Promise<void> = async () => {};

function Probe() {
  const { data, error, noMembership, loading, reload } = useHousehold();
  reloadHousehold = reload;
  return (
    <output>{JSON.stringify({ name: data?.name ?? null, error, noMembership, loading })}</output>
  );
}

const state = () => JSON.parse(screen.getByRole("status").textContent ?? "{}");

afterEach(() => {
  setReadOnlyMode(null);
});

test.each([
  [
    "a viewer's household",
    Response.json(viewerHousehold),
    { name: "Hill household", error: null, noMembership: false },
    "viewer",
  ],
  [
    "a refusal with 403",
    Response.json({ message: "No household" }, { status: 403 }),
    { name: null, error: "No household", noMembership: true },
    null,
  ],
  [
    "a server failure",
    Response.json({ message: "Boom" }, { status: 500 }),
    { name: null, error: "Boom", noMembership: false },
    null,
  ],
  [
    "an answer without a role",
    Response.json({ name: "x" }),
    { name: null, error: "The household answer could not be read.", noMembership: false },
    null,
  ],
])("%s", async (_label, answer, expected, mode) => {
  setReadOnlyMode("viewer");
  vi.spyOn(window, "fetch").mockResolvedValue(answer);
  render(
    <HouseholdProvider>
      <Probe />
    </HouseholdProvider>,
  );
  await waitFor(() => expect(state().loading).toBe(false));
  expect(state()).toEqual({ ...expected, loading: false });
  expect(getReadOnlyMode()).toBe(mode);
});

test("an answer that arrives after the provider unmounted is ignored", async () => {
  let answer: (response: Response) => void = () => {};
  vi.spyOn(window, "fetch").mockReturnValue(
    new Promise<Response>((resolve) => {
      answer = resolve;
    }),
  );
  const { unmount } = render(
    <HouseholdProvider>
      <Probe />
    </HouseholdProvider>,
  );
  unmount();
  await act(async () => answer(Response.json(viewerHousehold)));
  expect(getReadOnlyMode()).toBeNull();
});

test("of overlapping loads, only the newest answer counts", async () => {
  const answers: ((response: Response) => void)[] = [];
  vi.spyOn(window, "fetch").mockImplementation(
    () => new Promise<Response>((resolve) => answers.push(resolve)),
  );
  render(
    <HouseholdProvider>
      <Probe />
    </HouseholdProvider>,
  );
  await waitFor(() => expect(answers).toHaveLength(1));
  act(() => void reloadHousehold());
  await waitFor(() => expect(answers).toHaveLength(2));
  const owner = { ...viewerHousehold, name: "Renamed", viewerRole: "OWNER" };
  await act(async () => answers[1]?.(Response.json(owner)));
  await act(async () => answers[0]?.(Response.json(viewerHousehold)));
  expect(state()).toMatchObject({ name: "Renamed", loading: false });
  expect(getReadOnlyMode()).toBeNull();
});
