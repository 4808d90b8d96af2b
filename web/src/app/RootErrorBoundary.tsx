import { Component, type ReactNode } from "react";
import { primaryButtonClass } from "../ui/classes";
import { MessagePage } from "./MessagePage";
import { WindowFrame } from "./WindowFrame";

/**
 * Keeps a rendering failure from blanking the window for good. The root's
 * caught-error callback reports what lands here, so nothing is reported twice.
 */
export class RootErrorBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  override state = { failed: false };

  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }

  override render() {
    if (!this.state.failed) return this.props.children;
    return (
      <WindowFrame>
        <MessagePage
          title="Something went wrong"
          body="Talvik ran into a problem showing this page. Reload to continue."
          link={
            <button
              type="button"
              className={primaryButtonClass}
              onClick={() => window.location.reload()}
            >
              Reload
            </button>
          }
        />
      </WindowFrame>
    );
  }
}
