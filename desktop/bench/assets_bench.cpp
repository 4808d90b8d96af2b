// Serving one embedded file: lookup, Brotli decompression and typing, per file size.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/assets.h"
#include "src/embedded_assets.h"

namespace {

void serve(benchmark::State& state, std::string path) {
  const auto& table = talvik::embedded_assets();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto served = talvik::platform::serve_asset(table, path);
    if (!served) {
      state.SkipWithError("not served");
      return;
    }
    bytes = served->body.size();
    benchmark::DoNotOptimize(served->body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["plain_bytes"] = static_cast<double>(bytes);
}

const bool registered = [] {
  for (auto path : talvik::embedded_assets().paths()) {
    benchmark::RegisterBenchmark(("serve " + std::string(path)).c_str(), serve, std::string(path))
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("serve /accounts (client route)", serve, "/accounts")
      ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
