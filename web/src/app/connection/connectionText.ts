// Texts and retry timing of the screens shown while the service cannot be reached.

export type ConnectionState = "connecting" | "offline" | "retrying";

export const connectionScreenText: Record<
  ConnectionState,
  {
    title: [string, string];
    description: string;
    status: string;
    recoveryTitle: string;
    recoveryText: string;
  }
> = {
  connecting: {
    title: ["Your workspace.", "Just a moment."],
    description: "Establishing a connection before opening your accounts.",
    status: "Connecting",
    recoveryTitle: "Opening Talvik.",
    recoveryText: "There’s nothing you need to do. Your workspace will open automatically.",
  },
  offline: {
    title: ["We can’t reach", "Talvik right now."],
    description: "We’ll open your workspace as soon as the connection is back.",
    status: "Waiting for a connection",
    recoveryTitle: "We’re still trying.",
    recoveryText: "You can leave this window open. Talvik will reconnect automatically.",
  },
  retrying: {
    title: ["Let’s try", "that again."],
    description: "Checking whether Talvik is available again.",
    status: "Reconnecting",
    recoveryTitle: "Checking again.",
    recoveryText: "We’ll open your workspace when Talvik responds.",
  },
};

/** Seconds before each automatic retry; the last one repeats. */
export const retryDelays = [2, 4, 8, 15, 30] as const;

export function retryDelay(retry: number): number {
  return retryDelays[Math.min(retry, retryDelays.length - 1)] ?? 30;
}
