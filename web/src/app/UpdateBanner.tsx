import { useEffect, useState } from "react";
import { errorMessage } from "../api/errors";
import { useShellSubscription } from "../desktop/useShellSubscription";

const loadUpdates = () => import("../desktop/updates");

/** How long a failed installation's text stays before the banner goes. */
const failureShownMs = 8_000;

/** The version of an update the shell has downloaded, or null. */
export function useUpdateReady(): string | null {
  const [version, setVersion] = useState<string | null>(null);
  useShellSubscription(loadUpdates, async (updates, gone) => {
    const show = (next: string | null) => {
      if (!gone.aborted && next) setVersion(next);
    };
    // Listen before asking, so an update finished between the two is not missed.
    const unlisten = await updates.onUpdateReady(show).catch(() => undefined);
    updates.pendingUpdate().then(show, () => {});
    return unlisten;
  });
  return version;
}

type Install = { state: "idle" | "installing" | "gone" } | { state: "failed"; message: string };

const placementClass = {
  inline: "border-b border-border-subtle",
  floating:
    "fixed bottom-4 left-1/2 z-50 w-[min(420px,calc(100%-32px))] -translate-x-1/2 rounded-lg border border-border-subtle shadow-lg",
};

export function UpdateBanner({ placement = "inline" }: { placement?: "inline" | "floating" }) {
  const version = useUpdateReady();
  const [install, setInstall] = useState<Install>({ state: "idle" });
  const failed = install.state === "failed";

  // A failed installation discards the download: show why, then let the banner go.
  useEffect(() => {
    if (!failed) return;
    const timer = setTimeout(() => setInstall({ state: "gone" }), failureShownMs);
    return () => clearTimeout(timer);
  }, [failed]);

  if (!version || install.state === "gone") return null;

  const restart = async () => {
    setInstall({ state: "installing" });
    try {
      // On success the app restarts and this call never settles.
      await (await loadUpdates()).installUpdate();
    } catch (error) {
      setInstall({ state: "failed", message: errorMessage(error) });
    }
  };

  return (
    <div
      role="status"
      className={`flex items-center justify-between gap-3 bg-accent-soft px-4 py-2 text-ui text-ink-primary ${placementClass[placement]}`}
    >
      {install.state === "failed" ? (
        <span>
          Couldn't install Talvik {version}: {install.message}
        </span>
      ) : (
        <>
          <span>Talvik {version} is ready.</span>
          <button
            type="button"
            disabled={install.state === "installing"}
            onClick={restart}
            className="shrink-0 font-semibold text-accent hover:underline disabled:opacity-60"
          >
            Restart to update
          </button>
        </>
      )}
    </div>
  );
}
