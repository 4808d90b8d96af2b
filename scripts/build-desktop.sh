#!/usr/bin/env bash
# Builds the desktop shell (release settings) with the built interface embedded.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S desktop -B build/desktop -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/desktop -j "$(nproc)" --target talvik-desktop
