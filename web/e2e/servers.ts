// The servers the browser suite starts: it must own its ports, and what it starts must end with it.
import { type ChildProcess, spawn } from "node:child_process";
import { createServer } from "node:net";
import { resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { pathToFileURL } from "node:url";
import { patience } from "../src/test/patience";

/** Fails when something already listens on `port`: the suite would test that in place of its own. */
export async function ensureFree(port: number, what: string): Promise<void> {
  const server = createServer();
  await new Promise<void>((resolve, reject) => {
    server.once("error", (error: NodeJS.ErrnoException) =>
      reject(
        new Error(
          error.code === "EADDRINUSE"
            ? `port ${port} is already in use, so the ${what} cannot start there (a server left by another run?)`
            : `port ${port} for the ${what}: ${error.message}`,
        ),
      ),
    );
    server.listen(port, "127.0.0.1", () => server.close(() => resolve()));
  });
}

/** Waits until `url` answers from `child`; fails at once when the child ends first. */
export async function waitFor(child: ChildProcess, url: string, what: string): Promise<void> {
  const deadline = Date.now() + patience(60_000);
  while (Date.now() < deadline) {
    if (child.exitCode !== null || child.signalCode !== null) {
      throw new Error(`the ${what} ended before it answered at ${url}`);
    }
    try {
      const res = await fetch(url);
      if (res.status < 500) return;
    } catch {
      // not up yet
    }
    await sleep(100);
  }
  throw new Error(`the ${what} did not start at ${url}`);
}

// Each child leads its own process group so teardown ends it with everything it started, and
// holds a pipe from this process as its standard input: it ends when that closes (e2e/tether.mjs).
// Started from the web folder, as the suite always is.
const tetherModule = pathToFileURL(resolve("e2e/tether.mjs")).href;

export function start(args: string[]): ChildProcess {
  return spawn(process.execPath, ["--import", tetherModule, ...args], {
    stdio: ["pipe", "inherit", "inherit"],
    env: process.env,
    detached: true,
  });
}

export function stop(child: ChildProcess): void {
  child.stdin?.end();
  if (child.pid === undefined) return;
  try {
    process.kill(-child.pid, "SIGTERM");
  } catch {
    // already gone
  }
}
