#!/usr/bin/env bash
# Builds the interface and the shell and runs the desktop app against the local stand-in
# service. Without a display it runs under Xvfb (with its own session bus).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT INT TERM

(cd web && npm run build)
scripts/build-desktop.sh

node web/stand-in/server.mjs &
pids+=($!)
for _ in $(seq 1 50); do
  curl -fsS http://127.0.0.1:4010/api/health >/dev/null 2>&1 && break
  sleep 0.2
done

app=("$root/build/desktop/talvik-desktop")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  # Single instance and deep links need a session bus.
  app=(dbus-run-session -- "${app[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; the app runs under Xvfb"
  app=(xvfb-run -a -s "-screen 0 1440x900x24" "${app[@]}")
fi
"${app[@]}"
