import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createLogger, loadConfigFromFile } from "vite";
import { afterEach, describe, expect, test, vi } from "vitest";
import { buildRelease, projectVersion, withoutRepositoryVariables } from "./release.ts";

const scratch: string[] = [];
afterEach(() => {
  vi.unstubAllEnvs();
  for (const dir of scratch.splice(0)) rmSync(dir, { recursive: true, force: true });
});

function scratchDir(): string {
  const dir = mkdtempSync(join(tmpdir(), "talvik-release-"));
  scratch.push(dir);
  return dir;
}

// The test's own git works in its scratch folders alone: whatever repository the caller's
// variables name, and whatever the user's or the system's configuration asks (signed commits,
// a template with hooks), is left out.
const git = (cwd: string, ...args: string[]) =>
  execFileSync("git", ["-c", "user.name=t", "-c", "user.email=t@example.com", ...args], {
    cwd,
    env: {
      ...withoutRepositoryVariables(process.env),
      GIT_CONFIG_GLOBAL: "/dev/null",
      GIT_CONFIG_NOSYSTEM: "1",
    },
    encoding: "utf8",
  }).trim();

/**
 * A committed work tree, made from no template; returns its short commit. The commit names its
 * folder, so no two repositories share one even when made within the same second: a stamp that
 * read the wrong repository could not pass for the right one.
 */
function commitTree(dir: string): string {
  git(dir, "init", "-q", "--template=");
  git(dir, "commit", "-q", "--allow-empty", "-m", `start ${dir}`);
  return git(dir, "rev-parse", "--short=12", "HEAD");
}

type Layout = "own checkout" | "linked work tree" | "inside another work tree" | "no checkout";

/** A project folder holding VERSION, placed as `layout` says; the commit it should name. */
function project(layout: Layout) {
  const base = scratchDir();
  if (layout === "linked work tree") {
    const commit = commitTree(base);
    const root = join(scratchDir(), "talvik");
    git(base, "worktree", "add", "-q", root);
    writeFileSync(join(root, "VERSION"), "1.4.2\n");
    return { root, commit };
  }
  const root = layout === "inside another work tree" ? join(base, "vendor", "talvik") : base;
  mkdirSync(join(root, "web"), { recursive: true });
  writeFileSync(join(root, "VERSION"), "1.4.2\n");
  if (layout === "inside another work tree") commitTree(base);
  const commit = layout === "own checkout" ? commitTree(root) : null;
  return { root, commit };
}

/** The caller's git settings: a repository of its own that the variables may name. */
function callerSettings(variables: "none" | "a hook's GIT_DIR" | "work tree and index too") {
  const other = scratchDir();
  const commit = commitTree(other);
  const settings = join(other, "user.gitconfig");
  // The user's own configuration signs every commit with a signer that always fails, and the
  // template that new repositories take refuses every commit.
  writeFileSync(settings, "[commit]\n\tgpgsign = true\n[gpg]\n\tprogram = false\n");
  const template = join(other, "template");
  mkdirSync(join(template, "hooks"), { recursive: true });
  writeFileSync(join(template, "hooks", "pre-commit"), "#!/bin/sh\nexit 1\n", { mode: 0o755 });
  const env: Record<string, string> = { GIT_CONFIG_GLOBAL: settings, GIT_TEMPLATE_DIR: template };
  if (variables !== "none") env.GIT_DIR = join(other, ".git");
  if (variables === "work tree and index too") {
    env.GIT_WORK_TREE = other;
    env.GIT_INDEX_FILE = join(other, ".git", "index");
  }
  return { other, commit, env };
}

describe.each(["none", "a hook's GIT_DIR", "work tree and index too"] as const)(
  "with the caller's git variables: %s, signed commits and a refusing template",
  (variables) => {
    test.each([
      ["its own checkout names version and commit", "own checkout", true],
      ["a linked work tree of its own names version and commit", "linked work tree", true],
      [
        "a source folder inside another work tree names the version alone",
        "inside another work tree",
        false,
      ],
      ["a source folder outside any work tree names the version alone", "no checkout", false],
    ] as const)("%s", (_label, layout, withCommit) => {
      const caller = callerSettings(variables);
      for (const [name, value] of Object.entries(caller.env)) vi.stubEnv(name, value);
      const { root, commit } = project(layout);
      expect(buildRelease(root)).toBe(withCommit ? `talvik@1.4.2+${commit}` : "talvik@1.4.2");
      expect(buildRelease(root, "talvik@custom")).toBe("talvik@custom");
      // The repository the variables name gained no commit and no files.
      vi.unstubAllEnvs();
      expect(git(caller.other, "log", "--format=%h", "--abbrev=12")).toBe(caller.commit);
      expect(git(caller.other, "ls-files")).toBe("");
    });
  },
);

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
