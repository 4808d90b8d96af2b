#!/bin/sh
# Builds the interface and runs the browser suite (or the files named as arguments).
# The suite uses fixed loopback ports, so concurrent runs on one machine wait for each other.
set -eu
cd "$(dirname "$0")/.."
exec flock /tmp/talvik-e2e.lock sh -c 'npx vite build --logLevel warn && npx vitest run --config vitest.e2e.config.ts "$@"' sh "$@"
