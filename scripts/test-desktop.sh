#!/usr/bin/env bash
# Builds the shell with warnings as errors and runs its unit and integration tests.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f desktop/CMakeLists.txt ]; then
  echo "test-desktop: no shell yet"
  exit 0
fi
# The shell's tests embed an interface whose service address is a closed loopback port, so a
# stand-in left running by another suite never answers their pages (its 401s would clear the
# stored token in the middle of a keyring test).
shell_web="$PWD/build/web-shell-test"
(cd web && VITE_API_ORIGIN=http://127.0.0.1:9 npx vite build --logLevel warn --outDir "$shell_web" --emptyOutDir)
# The engine lane (desktop/tests/engine) runs the interface's press cases in the shell's own
# engine against a stand-in it starts on a port of its own, never the browser suite's.
engine_port=4020
engine_web="$PWD/build/web-shell-engine"
(cd web && VITE_API_ORIGIN=http://127.0.0.1:$engine_port npx vite build --logLevel warn --outDir "$engine_web" --emptyOutDir)
# This project's own files, whatever repository a hook's git variables name.
(
  unset $(git rev-parse --local-env-vars)
  git ls-files 'desktop/*.cpp' 'desktop/*.h'
) | xargs clang-format --dry-run --Werror
# Test builds check for updates against a closed loopback port, so no test reaches the internet.
cmake -S desktop -B build/desktop-test -DCMAKE_BUILD_TYPE=Debug -DTALVIK_WERROR=ON -DTALVIK_TEST_BUILD=ON \
  -DTALVIK_UPDATE_ENDPOINT=https://127.0.0.1:9/latest.json -UTALVIK_UPDATE_PUBKEY \
  -DTALVIK_WEB_DIST="$shell_web" \
  -DTALVIK_ENGINE_WEB_DIST="$engine_web" -DTALVIK_ENGINE_STANDIN_PORT=$engine_port
cmake --build build/desktop-test -j "$(nproc)"
cd build/desktop-test
# The resource file bounds how many integration tests (each a whole WebKit session) run at once.
ctest --output-on-failure -j "$(nproc)" --resource-spec-file test-resources.json
