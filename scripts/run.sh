#!/usr/bin/env bash
# Builds the interface and the shell and runs the desktop app against the local
# stand-in service. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT INT TERM

(cd web && npm run build)

if [ -f web/stand-in/server.mjs ]; then
  node web/stand-in/server.mjs &
  pids+=($!)
fi

with_display=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  with_display=(xvfb-run -a -s "-screen 0 1440x900x24")
fi

if [ -f desktop/CMakeLists.txt ]; then
  scripts/build-desktop.sh
  exec_cmd=("$root/build/desktop/talvik-desktop")
  if command -v dbus-run-session >/dev/null && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec_cmd=(dbus-run-session -- "${exec_cmd[@]}")
  fi
  "${with_display[@]}" "${exec_cmd[@]}"
else
  (cd web && npx vite preview) &
  pids+=($!)
  sleep 2
  "${with_display[@]}" chromium --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update \
    --user-data-dir="$(mktemp -d)" --app=http://127.0.0.1:4173/
fi
