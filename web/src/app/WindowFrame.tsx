import type { ReactNode } from "react";
import { isWindowsShell } from "../desktop/isWindowsShell";
import { UpdateBanner } from "./UpdateBanner";
import { WindowControls } from "./WindowControls";

/** The frame of every page outside the application layout. */
export function WindowFrame({ children }: { children: ReactNode }) {
  if (isWindowsShell()) {
    return (
      <>
        <div
          data-window-drag-region="deep"
          className="fixed inset-x-0 top-0 z-40 flex h-9 justify-end bg-surface"
        >
          <WindowControls />
        </div>
        <div className="standalone">{children}</div>
        <UpdateBanner placement="floating" />
      </>
    );
  }
  return (
    <>
      <div data-window-drag-region="deep" className="fixed inset-x-0 top-0 z-40 h-7" />
      {children}
      <UpdateBanner placement="floating" />
    </>
  );
}
