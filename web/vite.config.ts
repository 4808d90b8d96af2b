import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

// The desktop shell embeds `dist-desktop`; development runs on port 4200,
// where debug shells load the interface from.
export default defineConfig({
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
    rolldownOptions: {
      output: {
        // The two shared modules the main script imports at once get files of their own,
        // which the page preloads: theme with the session token, and the kit with the API client.
        codeSplitting: {
          groups: [
            {
              name: "theme-session",
              test: /src[\\/](app[\\/]theme|api[\\/]session)\.tsx?$/,
              priority: 2,
            },
            { name: "kit-api", test: /src[\\/](ui|api)[\\/][^.]+\.tsx?$/, priority: 1 },
          ],
        },
      },
    },
  },
  server: { port: 4200, strictPort: true, host: "127.0.0.1" },
  preview: { port: 4173, strictPort: true, host: "127.0.0.1" },
});
