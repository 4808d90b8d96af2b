// The real-time notification channel: socket.io on the same server, each connection
// authenticated by its bearer token and joined to its user's room.
import { Server } from "socket.io";
import { sessionOf } from "./auth.mjs";

export const notificationSocketPath = "/api/notifications/socket";

/** @type {Server | null} */
let io = null;

/** @param {import("node:http").Server} server @param {string[]} origins */
export function attachNotificationSocket(server, origins) {
  io = new Server(server, {
    path: notificationSocketPath,
    serveClient: false,
    cors: { origin: origins, credentials: true },
  });
  io.use((socket, next) => {
    const token = socket.handshake.auth?.token;
    const found =
      typeof token === "string"
        ? sessionOf(/** @type {any} */ ({ headers: { authorization: `Bearer ${token}` } }))
        : null;
    if (!found) {
      next(new Error("Not signed in"));
      return;
    }
    void socket.join(`user:${found.user.id}`);
    next();
  });
  return io;
}

/** Resolves once the user has a live connection, or after `ms` without one. */
/** @param {string} userId @param {number} ms */
export async function waitForConnection(userId, ms = 5000) {
  const until = Date.now() + ms;
  while (io && Date.now() < until) {
    if ((await io.in(`user:${userId}`).fetchSockets()).length > 0) return true;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return false;
}

/** Sends a notification (or a bare "inbox changed") to every connection of a user. */
/** @param {string} userId @param {unknown} payload */
export function emitToUser(userId, payload) {
  io?.to(`user:${userId}`).emit("notification", payload);
}

/** Drops every live connection, as a service that goes down would. */
export function closeNotificationSockets() {
  io?.disconnectSockets(true);
}
