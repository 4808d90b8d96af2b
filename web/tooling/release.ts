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

/** The names `git rev-parse --local-env-vars` lists, asked once; null when git is missing. */
let repositoryVariableNames: readonly string[] | null | undefined;

/**
 * The environment without git's repository variables (GIT_DIR, GIT_WORK_TREE, GIT_INDEX_FILE and
 * the rest of those git itself drops before it enters a nested repository). A hook of a linked
 * work tree runs with GIT_DIR set, and any of them would turn git to that repository instead of
 * the folder it is run in. Unchanged when git is missing, as then no git command runs anyway.
 */
export function withoutRepositoryVariables(env: NodeJS.ProcessEnv): NodeJS.ProcessEnv {
  if (repositoryVariableNames === undefined) {
    try {
      repositoryVariableNames = execFileSync("git", ["rev-parse", "--local-env-vars"], {
        encoding: "utf8",
        stdio: ["ignore", "pipe", "ignore"],
      }).split("\n");
    } catch {
      repositoryVariableNames = null;
    }
  }
  if (repositoryVariableNames === null) return env;
  const kept = { ...env };
  for (const name of repositoryVariableNames) delete kept[name];
  return kept;
}

function git(cwd: string, args: readonly string[]): string | null {
  try {
    return (
      execFileSync("git", args, {
        cwd,
        env: withoutRepositoryVariables(process.env),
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
 * own: an unpacked source folder that sits inside another work tree must not take its commit,
 * whichever repository the caller's git variables name.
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
