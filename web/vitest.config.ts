import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";
import { patience } from "./src/test/patience.ts";

export default defineConfig({
  plugins: [react()],
  test: {
    environment: "jsdom",
    include: [
      "src/**/*.test.{ts,tsx}",
      "stand-in/**/*.test.{ts,mjs}",
      "tooling/**/*.test.ts",
      "e2e/**/*.test.ts",
    ],
    setupFiles: ["src/test/setup.ts"],
    restoreMocks: true,
    // Module-loading tests (start-up imports the whole app) take seconds alone and many times
    // that on a machine busy with other work; a short limit would make them flaky, not faster.
    testTimeout: patience(60_000),
    // Polls wait for what they look for; a loaded machine gets there late, not never.
    expect: { poll: { timeout: patience(5_000) } },
    benchmark: { include: ["src/**/*.bench.ts"] },
  },
});
