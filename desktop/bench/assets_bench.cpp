// Serving one embedded file (lookup, Brotli decompression, typing), per file, two ways: its
// first serve in a fresh process ("cold") and a serve in a process that has served before
// ("warm"). Every serve decodes the file afresh, so both rates are decode rates. Ends with a
// table of the two rates beside the target. For files of a few hundred bytes the rate mostly
// shows the decoder's fixed set-up cost, a few microseconds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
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

void warm_serve(benchmark::State& state, const std::string& path) {
  AssetServer server(shared_table());
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto served = server.serve(path);
    if (!served) {
      state.SkipWithError("not served");
      return;
    }
    bytes = served->bytes().size();
    benchmark::DoNotOptimize(served->bytes().data());
  }
  state.counters["plain_bytes"] = static_cast<double>(bytes);
}

// A first serve in a fresh process costs more than the decoding: the decoded bytes and the
// decoder's window land in memory the process never touched, which the kernel hands over page
// by page. So this program also runs itself again a few times, each run serving every file once
// as a session reaches them (the page, the files it names, then the rest in path order) and
// printing each serve's time as "<seconds> <path>".
constexpr std::string_view kColdFlag = "--serve-each-once";
constexpr int kColdRuns = 7;

std::vector<std::string> session_order(std::string_view page) {
  const auto& table = talvik::embedded_assets();
  std::vector<std::string> order{"/index.html"};
  const auto add = [&](std::string_view path) {
    if (table.find(path) && std::ranges::find(order, path) == order.end()) order.emplace_back(path);
  };
  for (auto at = page.find("=\"/"); at != std::string_view::npos; at = page.find("=\"/", at + 2)) {
    const auto start = at + 2;
    add(page.substr(start, page.find('"', start) - start));
  }
  for (const auto path : table.paths()) add(path);
  return order;
}

int serve_each_once() {
  AssetServer server(shared_table());
  std::vector<std::string> order{"/index.html"};
  std::vector<double> seconds;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    const auto served = server.serve(order[i]);
    const auto stop = std::chrono::steady_clock::now();
    if (!served) return 1;
    seconds.push_back(std::chrono::duration<double>(stop - start).count());
    if (i == 0) {
      order = session_order(served->bytes());
      seconds.reserve(order.size());
    }
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::printf("%.9f %s\n", seconds[i], order[i].c_str());
  }
  return 0;
}

// Median seconds of each file's serve in a fresh process, over kColdRuns processes.
std::map<std::string, double> cold_serve_seconds() {
  std::map<std::string, std::vector<double>> runs;
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::string command = "'" + self.string() + "' " + std::string(kColdFlag);
  for (int run = 0; run < kColdRuns; ++run) {
    const std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), &pclose);
    if (!out) return {};
    std::array<char, 1024> line{};
    std::array<char, 1024> path{};
    double seconds = 0;
    while (std::fgets(line.data(), static_cast<int>(line.size()), out.get()) != nullptr) {
      if (std::sscanf(line.data(), "%lf %1023s", &seconds, path.data()) == 2) {
        runs[path.data()].push_back(seconds);
      }
    }
  }
  std::map<std::string, double> medians;
  for (auto& [path, seconds] : runs) {
    std::ranges::sort(seconds);
    medians[path] = seconds[seconds.size() / 2];
  }
  return medians;
}

// The console output as usual, then one line per file: its plain size and, in MB/s (10^6 bytes
// per second of wall time) beside the target, its first serve in a fresh process ("cold") and
// a serve in a process that has served before ("warm"). With --benchmark_repetitions the
// medians count.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, not in a saved log.
  explicit TargetReporter(std::map<std::string, double> cold_seconds)
      : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular),
        cold_seconds_(std::move(cold_seconds)) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const auto& run : reports) {
      if (run.error_occurred || run.iterations == 0) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const auto bytes = run.counters.find("plain_bytes");
      if (bytes == run.counters.end()) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      auto& row = rows_[run.run_name.function_name];
      row.bytes = bytes->second.value;
      row.warm = row.bytes / seconds / 1e6;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %9s %9s %9s %9s  (MB/s, target %.0f; cold: median of %d processes)\n",
                "file", "bytes", "cold us", "cold", "warm", kTargetMbPerSecond, kColdRuns);
    int below = 0;
    int figures = 0;
    for (const auto& [path, row] : rows_) {
      const auto cold = cold_seconds_.find(path);
      const bool has_cold = cold != cold_seconds_.end() && cold->second > 0;
      const double cold_rate = has_cold ? row.bytes / cold->second / 1e6 : 0;
      std::printf("%-48s %9.0f %9s %9s %9s\n", path.c_str(), row.bytes,
                  has_cold ? std::to_string(std::lround(cold->second * 1e6)).c_str() : "-",
                  has_cold ? cell(cold_rate).c_str() : "-", cell(row.warm).c_str());
      below += static_cast<int>(row.warm < kTargetMbPerSecond);
      below += static_cast<int>(has_cold && cold_rate < kTargetMbPerSecond);
      figures += has_cold ? 2 : 1;
    }
    std::printf("%d of %d figures below %.0f MB/s (marked \"<\")\n", below, figures,
                kTargetMbPerSecond);
  }

 private:
  struct Row {
    double bytes = 0;
    double warm = 0;
  };

  static std::string cell(double rate) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%s%.0f", rate < kTargetMbPerSecond ? "< " : "", rate);
    return text.data();
  }

  std::map<std::string, double> cold_seconds_;
  std::map<std::string, Row> rows_;
};

void register_file(const std::string& label, const std::string& path) {
  benchmark::RegisterBenchmark(label.c_str(), warm_serve, path)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == kColdFlag) return serve_each_once();
  for (const auto path : talvik::embedded_assets().paths()) {
    register_file(std::string(path), std::string(path));
  }
  register_file("/accounts (client route)", "/accounts");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetReporter reporter(cold_serve_seconds());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
