#!/usr/bin/env bash
# Publishes a Talvik release for this platform: builds the shell (on Linux the talvik-desktop
# executable is the package), signs it with minisign, its trusted comment naming the version,
# and writes the update manifest latest.json. Upload the output folder's files to the download
# host so that the package URL below answers the package. See "Releases" in README.md.
#
#   scripts/release.sh --base-url https://download.example/talvik [--out DIR] [--key FILE]
#                      [--notes FILE] [--package FILE --version VERSION]
#
#   --base-url  where the package will be downloaded from (https://...)
#   --out       output folder (default: build/release-out in the repository)
#   --key       minisign secret key (default: ~/.minisign/minisign.key)
#   --notes     release notes (Markdown) for the manifest
#   --package   publish this already built executable instead of building one; then
#   --version   names its version (otherwise the version is the program's own, from VERSION)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

base_url="" out="$repo/build/release-out" key="${HOME}/.minisign/minisign.key" notes_file=""
package="" version=""
while [ $# -gt 0 ]; do
  case "$1" in
    --base-url) base_url="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --key) key="$2"; shift 2 ;;
    --notes) notes_file="$2"; shift 2 ;;
    --package) package="$2"; shift 2 ;;
    --version) version="$2"; shift 2 ;;
    *) echo "release: unknown argument $1" >&2; exit 2 ;;
  esac
done

die() { echo "release: $*" >&2; exit 1; }
# Paths are given relative to where the script was called from.
absolute() { [ -z "$1" ] || realpath -m -- "$1"; }
out=$(absolute "$out") key=$(absolute "$key") notes_file=$(absolute "$notes_file")
package=$(absolute "$package")
cd "$repo"

[[ "$base_url" == https://* ]] || die "--base-url must be an https:// address"
[ -f "$key" ] || die "no minisign secret key at $key (make one with: minisign -G -s $key)"
[ -z "$notes_file" ] || [ -f "$notes_file" ] || die "no notes file at $notes_file"
if [ -n "$package" ]; then
  [ -n "$version" ] || die "--package needs --version"
  [ -f "$package" ] || die "no package at $package"
else
  [ -z "$version" ] || die "--version goes with --package; a build takes the program's own version"
  # The program announces and compares this version, so the release must carry the same one.
  version=$(tr -d "[:space:]" < VERSION)
  [ -n "$version" ] || die "cannot read the program's version"
  (cd web && npm run build)
  cmake -S desktop -B build/release -DCMAKE_BUILD_TYPE=Release -DTALVIK_WERROR=ON
  cmake --build build/release -j "$(nproc)" --target talvik-desktop
  package=build/release/talvik-desktop
fi
semver='^(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)(-[0-9A-Za-z.-]+)?(\+[0-9A-Za-z.-]+)?$'
[[ "$version" =~ $semver ]] || die "\"$version\" is not a semantic version"

platform="linux-$(uname -m)"
name="talvik-desktop-${version}-${platform}"
mkdir -p "$out"
cp "$package" "$out/$name"
chmod 0755 "$out/$name"

minisign -S -s "$key" -m "$out/$name" -x "$out/$name.minisig" \
  -t "timestamp:$(date +%s)	file:${name}	version:${version}"

# Check the signature with the key's public half before anything is published.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pub="$scratch/release.pub"
minisign -R -s "$key" -p "$pub" >/dev/null
minisign -V -q -p "$pub" -m "$out/$name" -x "$out/$name.minisig"

VERSION="$version" PLATFORM="$platform" URL="${base_url%/}/${name}" \
  SIGNATURE_FILE="$out/$name.minisig" NOTES_FILE="$notes_file" node -e '
    const fs = require("node:fs");
    const env = process.env;
    const manifest = {
      version: env.VERSION,
      notes: env.NOTES_FILE ? fs.readFileSync(env.NOTES_FILE, "utf8") : "",
      pub_date: new Date().toISOString().replace(/\.\d{3}Z$/, "Z"),
      platforms: {
        [env.PLATFORM]: { url: env.URL, signature: fs.readFileSync(env.SIGNATURE_FILE, "utf8") },
      },
    };
    process.stdout.write(`${JSON.stringify(manifest, null, 2)}\n`);
  ' >"$out/latest.json"

echo "release: $version for $platform in $out (upload $name and latest.json)"
echo "release: configured public key (TALVIK_UPDATE_PUBKEY): $(base64 -w0 "$pub")"
