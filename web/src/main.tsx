import "./ui/styles.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { App } from "./app/App";
import {
  initErrorReporting,
  reactErrorReporter,
  startErrorReportingWhenIdle,
} from "./app/errorReporting";
import { RootErrorBoundary } from "./app/RootErrorBoundary";
import { trackPresses } from "./ui/pressPair";
import { applyTheme, initialTheme } from "./ui/theme";

initErrorReporting();
// Heard from the start, so a press that a lazily loaded page's overlay follows counts too.
trackPresses();

async function start(): Promise<void> {
  applyTheme(initialTheme());
  document.documentElement.dataset.platform = "desktop";
  // Nothing renders before the shell is linked and the session token restored.
  const { bootDesktop } = await import("./app/boot");
  await bootDesktop();

  const container = document.getElementById("root");
  if (!container) throw new Error("the page has no #root element");
  createRoot(container, {
    onUncaughtError: reactErrorReporter(),
    onCaughtError: reactErrorReporter(),
    onRecoverableError: reactErrorReporter(),
  }).render(
    <StrictMode>
      <RootErrorBoundary>
        <BrowserRouter>
          <App />
        </BrowserRouter>
      </RootErrorBoundary>
    </StrictMode>,
  );
  // The reporting library waits for the first screen; errors before it are held for it.
  startErrorReportingWhenIdle();
}

void start();
