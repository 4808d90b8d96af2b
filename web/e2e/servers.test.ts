import { createServer, type Server } from "node:net";
import { setTimeout as sleep } from "node:timers/promises";
import { afterEach, describe, expect, it } from "vitest";
import { ensureFree, start } from "./servers";

const servers: Server[] = [];
afterEach(async () => {
  for (const server of servers.splice(0)) await new Promise((done) => server.close(done));
});

async function listening(): Promise<number> {
  const server = createServer();
  servers.push(server);
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = server.address();
  if (address === null || typeof address === "string") throw new Error("no port");
  return address.port;
}

const alive = (pid: number) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

describe("the browser suite's servers", () => {
  it("refuses a port something else listens on, naming it, and takes a free one", async () => {
    const taken = await listening();
    await expect(ensureFree(taken, "interface preview")).rejects.toThrow(
      `port ${taken} is already in use, so the interface preview cannot start there`,
    );
    servers[0]?.close();
    servers.length = 0;
    await sleep(50);
    await expect(ensureFree(taken, "interface preview")).resolves.toBeUndefined();
  });

  it("ends a server it started once the run's end of its pipe closes, as it does when the run dies", async () => {
    const child = start(["-e", "setInterval(() => {}, 1000)"]);
    const pid = child.pid ?? 0;
    await sleep(300);
    expect(alive(pid)).toBe(true);
    // What the system does to a run killed outright: its descriptors close, nothing more.
    child.stdin?.destroy();
    await expect.poll(() => alive(pid)).toBe(false);
  });
});
