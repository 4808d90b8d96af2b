import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

export default defineConfig({
  plugins: [react()],
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}", "stand-in/**/*.test.{ts,mjs}"],
    setupFiles: ["src/test/setup.ts"],
    restoreMocks: true,
    // Module-loading tests (start-up imports the whole app) can take seconds on a loaded
    // two-core machine; a short default would make them flaky, not faster.
    testTimeout: 20_000,
    benchmark: { include: ["src/**/*.bench.ts"] },
  },
});
