import { type ChildProcess, spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import type { TestProject } from "vitest/node";
import { patience } from "../src/test/patience";
import { appOrigin, standInOrigin } from "./ports";

async function waitFor(url: string, what: string): Promise<void> {
  const deadline = Date.now() + patience(60_000);
  while (Date.now() < deadline) {
    try {
      const res = await fetch(url);
      if (res.status < 500) return;
    } catch {
      // not up yet
    }
    await sleep(100);
  }
  throw new Error(`${what} did not start at ${url}`);
}

// Each child leads its own process group so teardown ends it with everything it started.
function start(cmd: string, args: string[]): ChildProcess {
  return spawn(cmd, args, {
    stdio: ["ignore", "inherit", "inherit"],
    env: process.env,
    detached: true,
  });
}

function stop(child: ChildProcess): void {
  if (child.pid === undefined) return;
  try {
    process.kill(-child.pid, "SIGTERM");
  } catch {
    // already gone
  }
}

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const children: ChildProcess[] = [];
  if (!existsSync("dist-desktop/index.html")) throw new Error("build the interface first");
  children.push(start(process.execPath, ["node_modules/vite/bin/vite.js", "preview"]));
  if (existsSync("stand-in/server.mjs")) {
    const standIn = start(process.execPath, ["stand-in/server.mjs"]);
    children.push(standIn);
    // Browser tests stop and restart its listener by signal (e2e/standIn.ts).
    project.provide("standInPid", standIn.pid ?? 0);
    await waitFor(`${standInOrigin}/api/health`, "stand-in service");
  }
  await waitFor(appOrigin, "interface preview");
  return async () => {
    for (const child of children) stop(child);
  };
}
