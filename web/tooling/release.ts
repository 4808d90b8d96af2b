// The build's identifier in error reports, stamped into every script file. The program's
// version is written once, in the repository's VERSION file, which the shell's configuration
// and the release script read too.
import { execFileSync } from "node:child_process";
import { readFileSync, realpathSync } from "node:fs";
import { resolve } from "node:path";

/** The program's version, from the VERSION file at the project's root. */
export function projectVersion(projectRoot: string): string {
  const version = readFileSync(resolve(projectRoot, "VERSION"), "utf8").trim();
  if (version === "") throw new Error(`${projectRoot}/VERSION holds no version`);
  return version;
}

function git(cwd: string, args: readonly string[]): string | null {
  try {
    return (
      execFileSync("git", args, {
        cwd,
        encoding: "utf8",
        stdio: ["ignore", "pipe", "ignore"],
      }).trim() || null
    );
  } catch {
    return null;
  }
}

/**
 * The commit of the project's own checkout, or null when the project is no checkout of its
 * own: an unpacked source folder that sits inside another work tree must not take its commit.
 */
export function projectCommit(projectRoot: string): string | null {
  const top = git(projectRoot, ["rev-parse", "--show-toplevel"]);
  if (top === null || realpathSync(top) !== realpathSync(projectRoot)) return null;
  return git(projectRoot, ["rev-parse", "--short=12", "HEAD"]);
}

/**
 * `override` (a build's `VITE_RELEASE`) when set; else the version with the commit it was
 * built from, or the version alone outside the project's checkout.
 */
export function buildRelease(projectRoot: string, override?: string): string {
  if (override) return override;
  const version = projectVersion(projectRoot);
  const commit = projectCommit(projectRoot);
  return commit ? `talvik@${version}+${commit}` : `talvik@${version}`;
}
