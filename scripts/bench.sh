#!/usr/bin/env bash
# Benchmarks in one run: the shell's start-up to the page's first script and UI-process peak
# RSS against a bare GTK + WebKitGTK window loading the same built interface, the command
# round trip (p50/p99 over 1,000 calls), asset serving per file size; the script bytes of the
# first screens; the debts page's draft change; and, in Chromium, the transaction list and the
# debts what-if with their long main-thread tasks.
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

echo "== asset serving per file: every serve decodes (cold: fresh process, warm: later serves); target >= 200 MB/s =="
build/bench/bench/talvik_bench_assets --benchmark_min_time=0.2

echo "== script the first screens load (target for the sign-in page <= 400 KB) =="
manifest_dir=$(mktemp -d)
trap 'rm -rf "$manifest_dir"' EXIT
(cd web && npx vite build --logLevel warn --manifest --outDir "$manifest_dir" --emptyOutDir \
  && node scripts/firstScreenBytes.mjs "$manifest_dir")

echo "== debts page, one draft change (target: mean <= 8 ms) =="
(cd web && npx vitest bench --run src/debts/draftChange.bench.ts)

echo "== debts what-if with 20 debts (Chromium) =="
(cd web && TALVIK_BENCH=1 sh e2e/run.sh e2e/debtsBench.e2e.ts)

echo "== transaction list with 30,000 transactions (Chromium) =="
(cd web && TALVIK_BENCH=1 sh e2e/run.sh e2e/transactionsBench.e2e.ts)
