#!/usr/bin/env bash
# Benchmarks the shell in one run: start-up to the page's first script and UI-process peak
# RSS against a bare GTK + WebKitGTK window loading the same built interface, the command
# round trip (p50/p99 over 1,000 calls), and asset serving per file size.
# A release build with automation (for the round trip) and the first-call mark.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${TALVIK_BENCH_RUNS:-5}

[ -f web/dist-desktop/index.html ] || (cd web && npm run build)
cmake -S desktop -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTALVIK_TEST_BUILD=ON -DTALVIK_BENCH=ON >/dev/null
cmake --build build/bench -j "$(nproc)" \
  --target talvik-desktop talvik_bare_webview talvik_bench_shell talvik_bench_assets

echo "== shell against a bare web view =="
desktop/tests/integration/session.sh build/bench/bench/talvik_bench_shell \
  "$root/build/bench/talvik-desktop" "$root/build/bench/bench/talvik_bare_webview" \
  "$root/web/dist-desktop" "$runs" 2> >(grep -v -e dbus-daemon -e SpiRegistry >&2)

echo "== asset serving (decompress + answer) =="
build/bench/bench/talvik_bench_assets --benchmark_min_time=0.2

echo "== transaction list with 30,000 transactions (Chromium) =="
(cd web && TALVIK_BENCH=1 sh e2e/run.sh e2e/transactionsBench.e2e.ts)
