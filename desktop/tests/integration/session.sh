#!/usr/bin/env bash
# Runs a command as the shell sees a desktop session: its own X server (Xvfb), its own
# session bus, fresh HOME and XDG folders, and an unlocked keyring.
#   session.sh COMMAND [ARGS...]
set -euo pipefail

if [ "${TALVIK_IN_SESSION:-}" != 1 ]; then
  scratch=$(mktemp -d /tmp/talvik-session.XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/home" "$scratch/data" "$scratch/cache" "$scratch/config" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
    XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" TALVIK_IN_SESSION=1
  unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
  # The X server picks a free display itself (-displayfd), so sessions started side by side
  # never share one (xvfb-run -a can hand two of them the same number).
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
  for _ in $(seq 1 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$scratch/display")"
  status=0
  dbus-run-session -- "$0" "$@" || status=$?
  exit "$status"
fi

# Inside the session: a keyring unlocked with a test password, so libsecret works headless.
# It runs in the foreground as our child, so it ends with this session.
printf 'talvik-test' | gnome-keyring-daemon --foreground --unlock --components=secrets \
  >/dev/null 2>&1 &
keyring=$!
for _ in $(seq 1 100); do
  [ -S "$XDG_RUNTIME_DIR/keyring/control" ] && break
  sleep 0.05
done
status=0
"$@" || status=$?
kill "$keyring" 2>/dev/null || true
wait "$keyring" 2>/dev/null || true
exit "$status"
