import { defineConfig } from "vitest/config";

// Browser tests: real Chromium (Debian's package) driven by playwright-core against
// the built interface (vite preview) and the stand-in service, both started in globalSetup.
export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.ts"],
    globalSetup: ["e2e/global-setup.ts"],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
