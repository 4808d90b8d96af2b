#!/usr/bin/env bash
# Installs the built shell for the current user (no root needed) and makes it the handler of
# talvik: links, or removes exactly what an earlier install put there.
#   scripts/install.sh [--prefix DIR] [--build DIR]     install (default prefix: ~/.local)
#   scripts/install.sh --uninstall [--prefix DIR]        uninstall
# The files are copied by the shell's CMake install rules; this script adds the registration
# (xdg-mime, update-desktop-database) and keeps a manifest of everything it created, so that
# uninstalling removes those files, folders and settings and nothing else.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$HOME/.local"
build="$root/build/desktop"
mode=install
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) prefix="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --uninstall) mode=uninstall; shift ;;
    *) echo "usage: $0 [--uninstall] [--prefix DIR] [--build DIR]" >&2; exit 2 ;;
  esac
done

fail() {
  echo "install.sh: $*" >&2
  exit 1
}

case "$prefix" in
  /*) ;;
  *) fail "the prefix must be an absolute path: $prefix" ;;
esac
prefix="${prefix%/}"
datadir="$prefix/share"
entry_id=io.talvik.desktop.desktop
scheme=x-scheme-handler/talvik
manifest_dir="$datadir/talvik-desktop"
manifest="$manifest_dir/install-manifest"
config_home="${XDG_CONFIG_HOME:-$HOME/.config}"
mimeapps="$config_home/mimeapps.list"
applications="$datadir/applications"
icon_theme="$datadir/icons/hicolor"

# Refreshes the icon theme's cache only where the user already keeps one (GTK reads the
# folders directly when there is none).
refresh_icon_cache() {
  if [ -f "$icon_theme/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null; then
    gtk-update-icon-cache -q -f -t "$icon_theme" || true
  fi
}

uninstall() {
  [ -f "$manifest" ] || fail "no Talvik installation under $prefix"
  local kind path how
  local -a dirs=()
  while IFS=$'\t' read -r kind path how; do
    case "$kind" in
      file) rm -f -- "$path" ;;
      dir) dirs+=("$path") ;;
      mimeapps)
        # Only our own association goes; a choice the user made since stays.
        if [ -f "$path" ]; then
          awk -v line="$scheme=$entry_id" '$0 != line && $0 != line ";"' "$path" >"$path.new"
          mv -- "$path.new" "$path"
          if [ "$how" = created ] && ! grep -qv -e '^[[:space:]]*$' -e '^\[.*\][[:space:]]*$' "$path"; then
            rm -f -- "$path"
          fi
        fi
        ;;
      mimecache)
        if [ "$how" = created ]; then
          rm -f -- "$path"
        elif command -v update-desktop-database >/dev/null && [ -d "$(dirname "$path")" ]; then
          update-desktop-database -q "$(dirname "$path")" || true
        fi
        ;;
    esac
  done <"$manifest"
  rm -f -- "$manifest"
  refresh_icon_cache
  # Deepest first; a folder something else has moved into since stays.
  local i
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    rmdir -- "${dirs[i]}" 2>/dev/null || true
  done
  echo "Talvik removed from $prefix"
}

if [ "$mode" = uninstall ]; then
  uninstall
  exit 0
fi

if [ ! -f "$build/cmake_install.cmake" ] || [ ! -x "$build/talvik-desktop" ]; then
  fail "no built shell in $build (make build makes one)"
fi
command -v xdg-mime >/dev/null || fail "xdg-mime is missing (Debian package xdg-utils)"
# The manifest keeps one path a line, its fields split by tabs.
case "$prefix$config_home" in
  *$'\t'* | *$'\n'*) fail "the install place holds a tab or a line break" ;;
esac

# A second install replaces the first, keeping what the first one created on the list.
if [ -f "$manifest" ]; then
  uninstall >/dev/null
fi

# Lists, as manifest lines from the top down, PATH and each of its parents that do not exist yet.
missing_dirs() {
  local at=$1 missing=()
  while [ ! -e "$at" ] && [ "$at" != / ]; do
    missing=("$at" "${missing[@]}")
    at=$(dirname "$at")
  done
  for d in "${missing[@]}"; do printf 'dir\t%s\t\n' "$d"; done
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Learn what the install rules will write, without writing it yet.
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null

{
  # Folders that do not exist yet, from the top down (the prefix's own missing parents first).
  missing_dirs "$prefix"
  while IFS= read -r -d '' staged; do
    real="${staged#"$stage"}"
    if [ -d "$staged" ]; then
      [ -e "$real" ] || printf 'dir\t%s\t\n' "$real"
    else
      printf 'file\t%s\t\n' "$real"
    fi
  done < <(find "$stage$prefix" -mindepth 1 -print0 | LC_ALL=C sort -z)
  [ -e "$manifest_dir" ] || printf 'dir\t%s\t\n' "$manifest_dir"
  # The user's settings folder may not exist yet either.
  missing_dirs "$config_home"
  if [ -e "$mimeapps" ]; then how=kept; else how=created; fi
  printf 'mimeapps\t%s\t%s\n' "$mimeapps" "$how"
  if command -v update-desktop-database >/dev/null; then
    if [ -e "$applications/mimeinfo.cache" ]; then how=kept; else how=created; fi
    printf 'mimecache\t%s\t%s\n' "$applications/mimeinfo.cache" "$how"
  fi
} >"$stage/manifest"
mkdir -p "$manifest_dir"
cp "$stage/manifest" "$manifest"

cmake --install "$build" --prefix "$prefix"
xdg-mime default "$entry_id" "$scheme"
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$applications"
fi
refresh_icon_cache

echo "Talvik installed: $prefix/bin/talvik-desktop, handler of talvik: links"
case ":${XDG_DATA_HOME:-$HOME/.local/share}:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}:" in
  *":$datadir:"*) ;;
  *) echo "note: $datadir is not among this session's XDG data folders, so desktops will not see the entry" ;;
esac
