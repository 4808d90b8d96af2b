// Serving one embedded file (lookup, Brotli decompression, typing), per file: its first serve,
// which decodes, and later serves, which answer with the bytes kept from the first. Ends with a
// table of both rates beside the target. First serves are timed in a process that has decoded
// before (as the shell has by the time the page asks for a later file); for files of a few
// hundred bytes their rate mostly shows the decoder's fixed set-up cost, a few microseconds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "src/embedded_assets.h"

namespace {

using talvik::platform::AssetServer;
using talvik::platform::AssetTable;

const auto& shared_table() {
  static const auto table = std::make_shared<const AssetTable>(talvik::embedded_assets());
  return table;
}

constexpr double kTargetMbPerSecond = 200.0;
constexpr std::string_view kFirst = "first ";
constexpr std::string_view kRepeated = "repeated ";

// Each iteration times only the first serve of a fresh server (its setup and teardown are left
// out), so the figure is what the page waits for when it first asks for the file.
void first_serve(benchmark::State& state, const std::string& path) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    AssetServer server(shared_table());
    const auto start = std::chrono::steady_clock::now();
    auto served = server.serve(path);
    const auto stop = std::chrono::steady_clock::now();
    if (!served) {
      state.SkipWithError("not served");
      return;
    }
    bytes = served->bytes().size();
    benchmark::DoNotOptimize(served->bytes().data());
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  state.counters["plain_bytes"] = static_cast<double>(bytes);
}

void repeated_serve(benchmark::State& state, const std::string& path) {
  AssetServer server(shared_table());
  std::size_t bytes = 0;
  if (auto first = server.serve(path)) bytes = first->bytes().size();
  for (auto _ : state) {
    auto served = server.serve(path);
    if (!served) {
      state.SkipWithError("not served");
      return;
    }
    benchmark::DoNotOptimize(served->bytes().data());
  }
  state.counters["plain_bytes"] = static_cast<double>(bytes);
}

// The console output as usual, then one line per file: its plain size, the time of its first
// serve, and both rates in MB/s (10^6 bytes per second of wall time) beside the target. With
// --benchmark_repetitions the medians count.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, not in a saved log.
  TargetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const auto& run : reports) {
      if (run.error_occurred || run.iterations == 0) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const auto bytes = run.counters.find("plain_bytes");
      if (bytes == run.counters.end()) continue;
      const std::string& name = run.run_name.function_name;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      auto& row = rows_[name.substr(name.find(' ') + 1)];
      row.bytes = bytes->second.value;
      if (name.starts_with(kFirst)) {
        row.first_us = seconds * 1e6;
        row.first = row.bytes / seconds / 1e6;
      } else {
        row.repeated = row.bytes / seconds / 1e6;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %9s %9s %11s %11s  (target %.0f MB/s)\n", "file", "bytes", "first us",
                "first MB/s", "repeat MB/s", kTargetMbPerSecond);
    int below = 0;
    for (const auto& [path, row] : rows_) {
      std::printf("%-48s %9.0f %9.1f %11s %11s\n", path.c_str(), row.bytes, row.first_us,
                  cell(row.first).c_str(), cell(row.repeated).c_str());
      below += static_cast<int>(row.first < kTargetMbPerSecond) +
               static_cast<int>(row.repeated < kTargetMbPerSecond);
    }
    std::printf("%d of %zu figures below %.0f MB/s (marked \"<\")\n", below, rows_.size() * 2,
                kTargetMbPerSecond);
  }

 private:
  struct Row {
    double bytes = 0;
    double first_us = 0;
    double first = 0;
    double repeated = 0;
  };

  static std::string cell(double rate) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%s%.0f", rate < kTargetMbPerSecond ? "< " : "", rate);
    return text.data();
  }

  std::map<std::string, Row> rows_;
};

void register_file(const std::string& label, const std::string& path) {
  benchmark::RegisterBenchmark((std::string(kFirst) + label).c_str(), first_serve, path)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((std::string(kRepeated) + label).c_str(), repeated_serve, path)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto path : talvik::embedded_assets().paths()) {
    register_file(std::string(path), std::string(path));
  }
  register_file("/accounts (client route)", "/accounts");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
