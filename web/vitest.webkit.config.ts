import { defineConfig } from "vitest/config";
import { patience } from "./src/test/patience.ts";

// The engine lane: press cases in the shell's own engine (WebKitGTK), the shell's test build
// driven through WebKitWebDriver against a stand-in started in globalSetup. CTest runs it inside
// a desktop session (desktop/tests/engine), which names the shell, the driver and the port.
export default defineConfig({
  test: {
    environment: "node",
    include: ["webkit/**/*.webkit.ts"],
    globalSetup: ["webkit/global-setup.ts"],
    testTimeout: patience(60_000),
    hookTimeout: patience(120_000),
    fileParallelism: false,
  },
});
