import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createLogger, loadConfigFromFile } from "vite";
import { afterEach, expect, test } from "vitest";
import { buildRelease, projectVersion } from "./release.ts";

const scratch: string[] = [];
afterEach(() => {
  for (const dir of scratch.splice(0)) rmSync(dir, { recursive: true, force: true });
});

const git = (cwd: string, ...args: string[]) =>
  execFileSync("git", ["-c", "user.name=t", "-c", "user.email=t@example.com", ...args], {
    cwd,
    encoding: "utf8",
  }).trim();

/** A committed work tree; returns its short commit. */
function commitTree(dir: string): string {
  git(dir, "init", "-q");
  git(dir, "commit", "-q", "--allow-empty", "-m", "start");
  return git(dir, "rev-parse", "--short=12", "HEAD");
}

/** A project folder holding VERSION, placed as `layout` says. */
function project(layout: "own checkout" | "inside another work tree" | "no checkout") {
  const base = mkdtempSync(join(tmpdir(), "talvik-release-"));
  scratch.push(base);
  const root = layout === "inside another work tree" ? join(base, "vendor", "talvik") : base;
  mkdirSync(join(root, "web"), { recursive: true });
  writeFileSync(join(root, "VERSION"), "1.4.2\n");
  if (layout === "inside another work tree") commitTree(base);
  const commit = layout === "own checkout" ? commitTree(root) : null;
  return { root, commit };
}

test.each([
  ["its own checkout names version and commit", "own checkout", true],
  [
    "a source folder inside another work tree names the version alone",
    "inside another work tree",
    false,
  ],
  ["a source folder outside any work tree names the version alone", "no checkout", false],
] as const)("%s", (_label, layout, withCommit) => {
  const { root, commit } = project(layout);
  expect(buildRelease(root)).toBe(withCommit ? `talvik@1.4.2+${commit}` : "talvik@1.4.2");
  expect(buildRelease(root, "talvik@custom")).toBe("talvik@custom");
});

const web = resolve(import.meta.dirname, "..");

/** Loads a configuration file as the build and the test runner do; what it warned of. */
async function loadConfig(file: string) {
  const warnings: string[] = [];
  const logger = createLogger("warn");
  logger.warn = (message) => warnings.push(message);
  logger.warnOnce = (message) => warnings.push(message);
  const loaded = await loadConfigFromFile(
    { command: "build", mode: "production" },
    join(web, file),
    web,
    "warn",
    logger,
  );
  return { config: loaded?.config, warnings };
}

test.each(["vite.config.ts", "vitest.config.ts", "vitest.e2e.config.ts"])(
  "%s loads without warnings of its own",
  async (file) => {
    expect((await loadConfig(file)).warnings).toEqual([]);
  },
);

test("the build stamps the project's version", async () => {
  const { config } = await loadConfig("vite.config.ts");
  const output = JSON.stringify(config?.build?.rolldownOptions?.output);
  expect(output).toContain(`talvik@${projectVersion(resolve(web, ".."))}`);
});
