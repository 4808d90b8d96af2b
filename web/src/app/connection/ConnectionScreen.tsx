import type { ReactNode } from "react";
import { LogoMark } from "../../ui/LogoMark";
import { WindowFrame } from "../WindowFrame";
import { type ConnectionState, connectionScreenText } from "./connectionText";

export function ConnectionScreen({
  state,
  children,
}: {
  state: ConnectionState;
  children: ReactNode;
}) {
  const text = connectionScreenText[state];
  return (
    <WindowFrame>
      <div className="connection-screen" data-state={state}>
        <header className="connection-header" data-window-drag-region="deep">
          <span className="flex items-center gap-2 font-display text-title-lg font-semibold">
            <LogoMark className="size-6" />
            Talvik
          </span>
          <p role="status" className="flex items-center gap-2 text-caption text-ink-secondary">
            <span className="connection-dot" />
            {text.status}
          </p>
        </header>
        <main className="connection-main">
          <div>
            <p className="text-caption tracking-[0.12em] text-ink-secondary uppercase">
              Connection
            </p>
            <h1 className="connection-title">
              {text.title[0]}
              <br />
              {text.title[1]}
            </h1>
            <p className="mt-5 text-lead text-ink-secondary">{text.description}</p>
            <div className="connection-signal" aria-hidden="true">
              <span />
              <span />
              <span />
            </div>
          </div>
          <section className="connection-recovery" aria-labelledby="connection-recovery-title">
            <h2 id="connection-recovery-title" className="text-body font-medium">
              {text.recoveryTitle}
            </h2>
            <p className="mt-1.5 text-meta text-ink-secondary">{text.recoveryText}</p>
            <div className="mt-5">{children}</div>
          </section>
        </main>
        <footer className="connection-footer flex justify-between gap-4 px-6.5 py-4 text-caption text-ink-muted">
          <span>Every account. One clear picture.</span>
          <span>No connection established</span>
        </footer>
      </div>
    </WindowFrame>
  );
}
