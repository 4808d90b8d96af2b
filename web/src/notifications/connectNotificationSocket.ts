// The real-time channel on which the service pushes new notifications.
import { io, type Socket } from "socket.io-client";
import { apiUrl } from "../api/client";
import { getSessionToken } from "../api/tokens";

export const notificationSocketPath = "/api/notifications/socket";

/** What the provider needs of a channel, so tests can hand in their own. */
export type NotificationChannel = {
  on(event: string, handler: (payload?: unknown) => void): unknown;
  close(): unknown;
};

/** The service's origin; an interface served from the API's own origin has only a path. */
export function socketAddress(): string {
  const root = apiUrl("/");
  return root.startsWith("/") ? window.location.origin : root;
}

export function connectNotificationSocket(): Socket {
  const token = getSessionToken();
  return io(socketAddress(), {
    path: notificationSocketPath,
    withCredentials: true,
    // A failed WebSocket is retried by reconnection; long-polling is never tried.
    transports: ["websocket", "polling"],
    tryAllTransports: false,
    ...(token ? { auth: { token } } : {}),
  });
}
