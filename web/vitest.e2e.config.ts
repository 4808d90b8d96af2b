import { defineConfig } from "vitest/config";
import { patience } from "./src/test/patience.ts";

// Browser tests: real Chromium (Debian's package) driven by playwright-core against
// the built interface (vite preview) and the stand-in service, both started in globalSetup.
export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.ts"],
    globalSetup: ["e2e/global-setup.ts"],
    testTimeout: patience(60_000),
    hookTimeout: patience(60_000),
    // Polls wait for what they look for; a loaded machine gets there late, not never.
    expect: { poll: { timeout: patience(10_000) } },
    fileParallelism: false,
  },
});
