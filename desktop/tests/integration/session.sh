#!/usr/bin/env bash
# Runs a command as the shell sees a desktop session: its own X server (Xvfb) with a window
# manager (Openbox, so minimising, raising and focus behave as on a desktop), its own session
# bus, fresh HOME and XDG folders, and an unlocked keyring. A missing tool fails the run.
#   session.sh COMMAND [ARGS...]
set -euo pipefail

missing() {
  echo "session.sh: $1" >&2
  exit 1
}

# Waits for a file test (`-s FILE`, `-e FILE`, `-S FILE`) to hold: up to 60 s, times
# TALVIK_TEST_TIMEOUT_SCALE (as every wait of the tests) on a slow or busy machine.
started() {
  local what=$1 limit
  shift
  limit=$(awk -v s="${TALVIK_TEST_TIMEOUT_SCALE:-1}" 'BEGIN { if (!(s + 0 > 0)) s = 1; print int(60 * s) }')
  local deadline=$((SECONDS + limit))
  until test "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || missing "$what did not start within ${limit} s"
    sleep 0.05
  done
}

if [ "${TALVIK_IN_SESSION:-}" != 1 ]; then
  for tool in Xvfb openbox dbus-run-session gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || missing "$tool is not installed (scripts/bootstrap.sh installs it)"
  done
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
  started Xvfb -s "$scratch/display"
  export DISPLAY=":$(head -n1 "$scratch/display")"
  openbox --sm-disable --startup "touch $scratch/wm-ready" >/dev/null 2>&1 &
  wm=$!
  trap 'kill "$wm" "$xvfb" 2>/dev/null; wait "$wm" "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
  started "the window manager" -e "$scratch/wm-ready"
  status=0
  dbus-run-session -- "$0" "$@" || status=$?
  exit "$status"
fi

# Inside the session: a keyring unlocked with a test password, so libsecret works headless.
# It runs in the foreground as our child, so it ends with this session.
printf 'talvik-test' | gnome-keyring-daemon --foreground --unlock --components=secrets \
  >/dev/null 2>&1 &
keyring=$!
started "the keyring" -S "$XDG_RUNTIME_DIR/keyring/control"
status=0
"$@" || status=$?
kill "$keyring" 2>/dev/null || true
wait "$keyring" 2>/dev/null || true
exit "$status"
