#!/usr/bin/env bash
# Lint, typecheck, unit tests, build, and the browser suite against the stand-in service.
set -euo pipefail
cd "$(dirname "$0")/../web"
export TZ=${TZ:-UTC}
npx biome ci .
npx tsc -p tsconfig.json --noEmit
npx tsc -p stand-in/tsconfig.json
npx vitest run
sh e2e/run.sh
