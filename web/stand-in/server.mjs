// Entry of the stand-in service: node stand-in/server.mjs
//   STANDIN_PORT     port on 127.0.0.1 (default 4010)
//   STANDIN_ORIGINS  comma-separated page origins allowed by CORS
// Tests stop the listener with SIGUSR2 (connections are then refused, as with a service that
// is down) and start it again with SIGHUP; the state in memory survives.
import { createServer } from "node:http";
import { createApp, defaultOrigins } from "./app.mjs";
import { attachNotificationSocket, closeNotificationSockets } from "./socket.mjs";

const port = Number(process.env.STANDIN_PORT ?? 4010);
const origins = process.env.STANDIN_ORIGINS
  ? process.env.STANDIN_ORIGINS.split(",")
      .map((origin) => origin.trim())
      .filter(Boolean)
  : defaultOrigins;

const server = createServer(await createApp({ origins }));
attachNotificationSocket(server, origins);

let closing = Promise.resolve();
/** @type {ReturnType<typeof setInterval> | undefined} */
let keepAlive;

function listen() {
  void closing.then(() => {
    clearInterval(keepAlive);
    if (server.listening) return;
    server.listen(port, "127.0.0.1", () => console.log(`stand-in listening on 127.0.0.1:${port}`));
  });
}

listen();
process.on("SIGUSR2", () => {
  if (!server.listening) return;
  // A closed server holds nothing open; keep the process waiting for the signal to return.
  keepAlive = setInterval(() => {}, 60_000);
  closing = new Promise((resolve) => server.close(() => resolve(undefined)));
  closeNotificationSockets();
  server.closeAllConnections();
});
process.on("SIGHUP", listen);
process.on("SIGTERM", () => process.exit(0));
process.on("SIGINT", () => process.exit(0));
