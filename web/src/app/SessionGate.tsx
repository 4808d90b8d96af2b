import type { ReactNode } from "react";
import { Navigate } from "react-router";
import { ConnectingScreen } from "./connection/ConnectingScreen";
import { OfflineScreen } from "./connection/OfflineScreen";
import type { SessionStatus } from "./useSession";

/** Holds back the signed-in application until the session check has answered. */
export function SessionGate({
  status,
  onRetry,
  children,
}: {
  status: SessionStatus;
  onRetry: () => Promise<void>;
  children: ReactNode;
}) {
  switch (status) {
    case "loading":
      return <ConnectingScreen />;
    case "offline":
      return <OfflineScreen onRetry={onRetry} />;
    case "out":
      return <Navigate to="/login" replace />;
    case "in":
      return children;
  }
}
