import type { TestProject } from "vitest/node";
import { standInOrigin, standInPort } from "../e2e/ports";
import { ensureFree, start, stop, waitFor } from "../e2e/servers";

// The lane's stand-in, on the port its interface was built for (STANDIN_PORT), answering the
// shell's page origin.
export default async function setup(project: TestProject): Promise<() => void> {
  if (!process.env.STANDIN_PORT)
    throw new Error("STANDIN_PORT is not set: run the lane from CTest");
  await ensureFree(standInPort, "stand-in service");
  process.env.STANDIN_ORIGINS = "talvik://localhost";
  const standIn = start(["stand-in/server.mjs"]);
  try {
    project.provide("standInPid", standIn.pid ?? 0);
    await waitFor(standIn, `${standInOrigin}/api/health`, "stand-in service");
  } catch (error) {
    stop(standIn);
    throw error;
  }
  return () => stop(standIn);
}
