import { resolve } from "node:path";
import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig, loadEnv } from "vite";
import { buildRelease } from "./tooling/release.ts";

// The two shared modules the main script imports at once get files of their own, which the
// page preloads: the theme with the session token, and the kit with the API client.
const themeSessionModule = /src[\\/](ui[\\/]theme|api[\\/]tokens)\.ts$/;
const kitModule = /src[\\/](ui|api)[\\/][^.]+\.tsx?$/;
// Below the start-up code and the route tree (`app/`, `main.tsx`): the libraries and the lower
// layers. Those the first screen runs ride in the kit's file; left to themselves, the ones later
// parts share too (a window button's icon, the shell check) became files of their own, each one
// more preload.
const belowApp = /node_modules[\\/]|src[\\/](desktop|domain)[\\/]|src[\\/]config\.ts$/;
// The modules the entry runs at once, noted by the bundler's own first-screen tag.
const firstScreen = new Set<string>();

/** The release in error reports; the project's root is the folder above this one. */
const release = (mode: string) =>
  buildRelease(
    resolve(import.meta.dirname, ".."),
    loadEnv(mode, import.meta.dirname, "VITE_").VITE_RELEASE,
  );

// The desktop shell embeds `dist-desktop`; development runs on port 4200,
// where debug shells load the interface from.
export default defineConfig(({ mode }) => ({
  plugins: [react(), tailwindcss()],
  base: "/",
  // The error-reporting library's own debug logging only runs with its `debug` option, which
  // is never set: leaving it out of the build shortens the library's script.
  define: { __SENTRY_DEBUG__: "false" },
  build: {
    outDir: "dist-desktop",
    emptyOutDir: true,
    sourcemap: false,
    // One stylesheet for the whole interface, the fonts import at its head.
    cssCodeSplit: false,
    modulePreload: {
      // The bundler keeps its helpers in a file of their own (a group's file may hold them only
      // when no other file needs them); the scripts that need it import it, unpreloaded.
      resolveDependencies: (_file, deps, { hostType }) =>
        hostType === "html" ? deps.filter((dep) => !/rolldown-runtime/.test(dep)) : deps,
    },
    rolldownOptions: {
      output: {
        // Every script file names the build it belongs to, where the error-reporting library
        // looks for its release, whichever file happens to run first.
        postBanner: `globalThis.SENTRY_RELEASE={id:${JSON.stringify(release(mode))}};`,
        codeSplitting: {
          groups: [
            { name: "theme-session", test: themeSessionModule, priority: 3 },
            {
              // Takes nothing: only notes what the first screen runs, for the kit's group below
              // (the bundler runs the groups in the order they are declared).
              debugName: "first-screen",
              name: (id) => {
                firstScreen.add(id);
                return null;
              },
              tags: ["$initial"],
              priority: 2,
            },
            {
              name: "kit-api",
              test: (id) => kitModule.test(id) || (firstScreen.has(id) && belowApp.test(id)),
              priority: 1,
            },
          ],
        },
      },
    },
  },
  server: { port: 4200, strictPort: true, host: "127.0.0.1" },
  preview: { port: 4173, strictPort: true, host: "127.0.0.1" },
}));
