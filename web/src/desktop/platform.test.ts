import { afterEach, describe, expect, test, vi } from "vitest";
import { deepLink, invoke, listen, openUrl, shellUnavailable } from "./platform";
import { installTestShell, removeTestShell, testShellKey } from "./testShell";

afterEach(removeTestShell);

describe("in a plain browser", () => {
  test.each([
    ["invoke", () => invoke("read_session_token")],
    ["listen", () => listen("menu", () => {})],
    ["deep link", () => deepLink.getCurrent()],
    ["opener", () => openUrl("https://talvik.app")],
    ["secrets", async () => (await import("./secrets")).readSecret()],
    ["window", async () => (await import("./window")).isMaximized()],
    ["notify", async () => (await import("./notify")).notify("Hi", "there")],
  ])("%s rejects", async (_, call) => {
    await expect(call()).rejects.toThrow(shellUnavailable);
  });

  test("a handler without the start-up key counts as no shell", async () => {
    installTestShell();
    delete window.__TALVIK_IPC__;
    await expect(invoke("pending_update")).rejects.toThrow(shellUnavailable);
  });
});

describe("with the shell", () => {
  test("a call sends the key, command and arguments and resolves with the answer", async () => {
    const shell = installTestShell({ read_session_token: () => "tok" });
    await expect(invoke("read_session_token")).resolves.toBe("tok");
    await invoke("opener:open_url", { url: "https://talvik.app" });
    expect(shell.calls).toEqual([
      { key: testShellKey, cmd: "read_session_token", args: {} },
      { key: testShellKey, cmd: "opener:open_url", args: { url: "https://talvik.app" } },
    ]);
  });

  test.each([
    ["an Error", new Error("no update is ready")],
    ["a plain string", "no update is ready"],
  ])("a refusal as %s rejects with an Error carrying the shell's text", async (_, reason) => {
    installTestShell({
      install_update: () => {
        throw reason;
      },
    });
    const failure = await invoke("install_update").catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(Error);
    expect(failure).toHaveProperty("message", "no update is ready");
  });

  test("events reach the listeners of their name until they unlisten", async () => {
    const shell = installTestShell();
    const menu = vi.fn();
    const other = vi.fn();
    const stopMenu = await listen("menu", menu);
    const stopOther = await listen("update-ready", other);

    shell.emit("menu", { action: "reload" });
    expect(menu).toHaveBeenCalledWith({ event: "menu", payload: { action: "reload" } });
    expect(other).not.toHaveBeenCalled();

    stopMenu();
    stopMenu();
    shell.emit("menu", { action: "reload" });
    expect(menu).toHaveBeenCalledTimes(1);
    expect(shell.calls.filter((call) => call.cmd.startsWith("event:"))).toEqual([
      { key: testShellKey, cmd: "event:listen", args: { event: "menu" } },
      { key: testShellKey, cmd: "event:listen", args: { event: "update-ready" } },
      { key: testShellKey, cmd: "event:unlisten", args: { event: "menu", id: 1 } },
    ]);
    stopOther();
  });

  test("a listener that throws does not keep the event from the others", async () => {
    const shell = installTestShell();
    const after = vi.fn();
    const stopFirst = await listen("menu", () => {
      throw new Error("listener failed");
    });
    const stopSecond = await listen("menu", after);
    const queued = vi.spyOn(globalThis, "queueMicrotask").mockImplementation(() => {});
    shell.emit("menu", { action: "reload" });
    expect(after).toHaveBeenCalledTimes(1);
    // The failure is rethrown outside the dispatch, where error reporting sees it.
    expect(queued).toHaveBeenCalledTimes(1);
    stopFirst();
    stopSecond();
  });

  test("a registration the shell refuses leaves no listener behind", async () => {
    const shell = installTestShell({
      "event:listen": () => {
        throw new Error("Command event:listen not allowed by ACL");
      },
    });
    const callback = vi.fn();
    await expect(listen("menu", callback)).rejects.toThrow("not allowed by ACL");
    shell.emit("menu", { action: "reload" });
    expect(callback).not.toHaveBeenCalled();
  });

  test("deep-link addresses are read as lists of texts", async () => {
    const shell = installTestShell({ "deep-link:get_current": () => ["talvik://plaid/complete"] });
    await expect(deepLink.getCurrent()).resolves.toEqual(["talvik://plaid/complete"]);
    const opened = vi.fn();
    const stop = await deepLink.onOpenUrl(opened);
    shell.emit("deep-link://new-url", "talvik://not-a-list");
    shell.emit("deep-link://new-url", ["talvik://a"]);
    expect(opened.mock.calls).toEqual([[["talvik://a"]]]);
    stop();
  });
});

describe("drag regions", () => {
  function pressOn(target: Element, init: MouseEventInit = {}) {
    target.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0, ...init }));
  }

  test.each([
    ["the region itself", "#bar", {}, "window:start_dragging"],
    ["text inside the region", "#title", {}, "window:start_dragging"],
    ["a double click", "#title", { detail: 2 }, "window:internal_toggle_maximize"],
    ["a button inside the region", "#close svg", {}, null],
    ["a link inside the region", "#help", {}, null],
    ["the secondary button", "#bar", { button: 2 }, null],
    ["outside any region", "#outside", {}, null],
  ])("a press on %s", async (_, selector, init, expected) => {
    const shell = installTestShell();
    document.body.innerHTML = `
      <div id="bar" data-window-drag-region="deep">
        <span id="title">Talvik</span>
        <button id="close"><svg></svg></button>
        <a id="help" href="/help">Help</a>
      </div>
      <p id="outside">Body</p>`;
    const target = document.querySelector(selector);
    if (!target) throw new Error(`no ${selector}`);
    pressOn(target, init);
    await Promise.resolve();
    expect(shell.calls.map((call) => call.cmd)).toEqual(expected ? [expected] : []);
  });
});
