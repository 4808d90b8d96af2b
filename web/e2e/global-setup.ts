import type { ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import type { TestProject } from "vitest/node";
import { appOrigin, appPort, standInOrigin, standInPort } from "./ports";
import { ensureFree, start, stop, waitFor } from "./servers";

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const children: ChildProcess[] = [];
  if (!existsSync("dist-desktop/index.html")) throw new Error("build the interface first");
  const withStandIn = existsSync("stand-in/server.mjs");
  await ensureFree(appPort, "interface preview");
  if (withStandIn) await ensureFree(standInPort, "stand-in service");
  try {
    const preview = start(["node_modules/vite/bin/vite.js", "preview", "--strictPort"]);
    children.push(preview);
    if (withStandIn) {
      const standIn = start(["stand-in/server.mjs"]);
      children.push(standIn);
      // Browser tests stop and restart its listener by signal (e2e/standIn.ts).
      project.provide("standInPid", standIn.pid ?? 0);
      await waitFor(standIn, `${standInOrigin}/api/health`, "stand-in service");
    }
    await waitFor(preview, appOrigin, "interface preview");
  } catch (error) {
    for (const child of children) stop(child);
    throw error;
  }
  return async () => {
    for (const child of children) stop(child);
  };
}
