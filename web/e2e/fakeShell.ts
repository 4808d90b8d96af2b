// The shell's end of the command channel: keeps the token as the credential store would (across
// reloads of the page) and records the calls.
export function fakeShell() {
  const calls: { cmd: string; args: Record<string, unknown> }[] = [];
  Object.assign(window, {
    __shellCalls: calls,
    __TALVIK_IPC__: Object.freeze({ key: "k".repeat(64) }),
    webkit: {
      messageHandlers: {
        talvik: {
          postMessage: async (message: { cmd: string; args: Record<string, unknown> }) => {
            calls.push(message);
            switch (message.cmd) {
              case "event:listen":
                return calls.length;
              case "read_session_token":
                return sessionStorage.getItem("shell-token");
              case "write_session_token":
                sessionStorage.setItem("shell-token", String(message.args.token));
                return null;
              case "clear_session_token":
                sessionStorage.removeItem("shell-token");
                return null;
              default:
                return null;
            }
          },
        },
      },
    },
  });
}
