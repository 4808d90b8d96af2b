import { ConnectionScreen } from "./ConnectionScreen";

export function ConnectingScreen() {
  return (
    <ConnectionScreen state="connecting">
      <p className="text-meta text-ink-secondary">Establishing a connection…</p>
    </ConnectionScreen>
  );
}
