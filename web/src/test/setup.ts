import "@testing-library/jest-dom/vitest";
import { cleanup, configure } from "@testing-library/react";
import { afterEach } from "vitest";
import { patience } from "./patience";

// The suite shares the machine with builds and browser runs; a lookup waits for its element,
// so a generous deadline costs nothing when it appears at once and keeps a busy machine from
// failing tests on load alone, not on what they check.
configure({ asyncUtilTimeout: patience(15_000) });

afterEach(() => {
  cleanup();
  localStorage.clear();
});
