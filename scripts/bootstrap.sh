#!/usr/bin/env bash
# Installs everything the build, the run and the tests need on a Debian machine:
# Debian packages (only those missing, so a warm machine starts fast) and the
# interface's npm packages from the committed lock.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # interface build and browser tests
  chromium
  # shell build
  build-essential cmake pkg-config clang-format clang-tidy
  libwebkit2gtk-4.1-dev libgtk-3-dev libsecret-1-dev libsodium-dev libbrotli-dev
  libcurl4-openssl-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  # shell integration tests: X server, window manager, session bus, keyring, WebDriver, signing
  xvfb xauth openbox dbus dbus-x11 gnome-keyring webkit2gtk-driver minisign openssl libxtst-dev
  ca-certificates fonts-dejavu-core
  # install for the user: scheme-handler registration, entry checks, opening links
  xdg-utils desktop-file-utils libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "bootstrap: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! command -v node >/dev/null 2>&1; then
  echo "bootstrap: Node.js 20.19 or newer is required (it ships with this machine image)" >&2
  exit 1
fi

# npm ci only when the lock changed since the last install, so repeated runs stay quick.
stamp=web/node_modules/.talvik-lock.sha
want=$(sha256sum web/package-lock.json | cut -d' ' -f1)
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  (cd web && npm ci --no-audit --no-fund)
  echo "$want" > "$stamp"
fi
