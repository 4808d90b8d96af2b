// A stand-in for the desktop shell's side of the command channel, for unit tests.
import { vi } from "vitest";

export type ShellCall = { key: string; cmd: string; args: Record<string, unknown> };
type Answer = (args: Record<string, unknown>) => unknown;

export const testShellKey = "a".repeat(64);

/**
 * Installs a fake shell: `answers` gives each command's result (a thrown error
 * becomes the rejection); unknown commands answer null, event registrations an id.
 */
export function installTestShell(answers: Record<string, Answer> = {}) {
  const calls: ShellCall[] = [];
  let nextListenerId = 1;
  const postMessage = vi.fn(async (message: ShellCall) => {
    calls.push(message);
    const answer = answers[message.cmd];
    if (answer) return answer(message.args);
    if (message.cmd === "event:listen") return nextListenerId++;
    return null;
  });
  window.webkit = { messageHandlers: { talvik: { postMessage } } };
  window.__TALVIK_IPC__ = { key: testShellKey };
  return {
    calls,
    postMessage,
    /** The commands sent so far, without event registrations. */
    commands: () => calls.filter((call) => !call.cmd.startsWith("event:")),
    emit: (event: string, payload: unknown = null) => window.__talvikDispatch?.({ event, payload }),
  };
}

export function removeTestShell(): void {
  delete window.webkit;
  delete window.__TALVIK_IPC__;
}
