// Script bytes the first screens load, from the build manifest (`vite build --manifest`):
// the entry with every script it imports at once, the boot module, then the lazily loaded
// parts each screen shows, each with its own static imports (every file counted once); and
// what error reporting loads after the first screen.
//   node scripts/firstScreenBytes.mjs <build-dir>
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";

const dir = process.argv[2];
if (!dir) {
  console.error("usage: node scripts/firstScreenBytes.mjs <build-dir>");
  process.exit(2);
}
const manifest = JSON.parse(readFileSync(join(dir, ".vite", "manifest.json"), "utf8"));

/**
 * A manifest entry by its source path, or (for shared chunks) by its chunk name; none when the
 * part has no file of its own (it is then inside a chunk counted already, such as the entry).
 */
function entryKey(part) {
  if (manifest[part]) return part;
  const name = part.replace(/^.*\//, "").replace(/\.[^.]+$/, "");
  return Object.keys(manifest).find((k) => manifest[k].name === name);
}

/** The script files the parts load, with their static imports, leaving out those `loaded`. */
function scriptFiles(parts, loaded = new Set()) {
  const files = new Set();
  const visit = (key) => {
    const chunk = manifest[key];
    if (!chunk || files.has(chunk.file) || loaded.has(chunk.file)) return;
    files.add(chunk.file);
    for (const next of chunk.imports ?? []) visit(next);
  };
  for (const part of parts) {
    const key = entryKey(part);
    if (key) visit(key);
  }
  return new Set([...files].filter((file) => file.endsWith(".js")));
}

const bytesOf = (files) =>
  [...files].reduce((sum, file) => sum + statSync(join(dir, file)).size, 0);
const screenFiles = (parts) => scriptFiles(["index.html", "src/app/boot.ts", ...parts]);

const signedInFrame = [
  "src/household/HouseholdProvider.tsx",
  "src/notifications/NotificationsProvider.tsx",
  "src/app/layout/AppLayout.tsx",
  "src/tour/TourProvider.tsx",
];
const screens = [
  { name: "sign-in page (/login)", parts: ["src/auth/SignInPage.tsx"], target: 400 },
  { name: "dashboard (/)", parts: [...signedInFrame, "src/insights/OverviewPage.tsx"] },
];
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
for (const screen of screens) {
  const bytes = bytesOf(screenFiles(screen.parts));
  const target = screen.target ? `  (target <= ${screen.target} KB)` : "";
  console.log(`${screen.name.padEnd(24)} ${kb(bytes).padStart(10)} of script${target}`);
}
// The reporting library is fetched once the first screen is drawn: counted apart, so that
// what it adds stays in view.
const reporting = bytesOf(scriptFiles(["src/app/startSentry.ts"], screenFiles(screens[0].parts)));
console.log(`${"then error reporting".padEnd(24)} ${kb(reporting).padStart(10)} of script`);
