// Start-up, memory and command round trip of the shell against a bare GTK + WebKitGTK window
// loading the same built interface. Run inside a desktop session (scripts/bench.sh).
//   talvik_bench_shell SHELL BARE DIST_DIR [RUNS]

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "webdriver.h"

extern char** environ;

namespace {

long long monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// VmHWM is the kernel's high-water mark of resident memory, in kB. substr(6) skips the six
// characters of the label; stol then passes over the blanks and stops at the unit. The process
// must still be running: once it has exited the field is gone and the result is -1.
long peak_rss_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

struct Launch {
  double startup_ms = -1;
  long peak_rss_kib = -1;
  std::string round_trip;  // JSON, from the bare window with --round-trip
};

// Starts the program, waits for its first-call mark on standard error, lets the page settle,
// reads the UI process's peak RSS and ends it.
Launch launch(const std::vector<std::string>& argv, bool wait_for_round_trip = false) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Taken before the spawn, so creating the process counts towards start-up. The child stamps its
  // mark with the same monotonic clock: started at 5,000,000,000 ns and marked at 5,350,000,000 ns
  // gives 350 ms.
  const long long started = monotonic_ns();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the write end still open here, fgets below would never see end of file after a child that
  // exits without printing a mark, and the loop would hang.
  close(pipe_fds[1]);
  Launch result;
  if (spawned != 0) return result;
  FILE* err = fdopen(pipe_fds[0], "r");
  char line[512];
  // Reads up to the line it needs: the first-call mark normally, or the round-trip report when
  // wait_for_round_trip is set. If the stream ends first, whatever was not seen keeps its default,
  // -1 or an empty string.
  while (std::fgets(line, sizeof line, err) != nullptr) {
    long long mark = 0;
    if (std::sscanf(line, "talvik-bench first-call %lld", &mark) == 1) {
      result.startup_ms = static_cast<double>(mark - started) / 1e6;
      if (!wait_for_round_trip) break;
    }
    const std::string text = line;
    const std::string prefix = "talvik-bench round-trip ";
    if (text.rfind(prefix, 0) == 0) {
      result.round_trip = text.substr(prefix.size());
      break;
    }
  }
  std::this_thread::sleep_for(std::chrono::seconds(4));
  // Read before the signal, because an exited process no longer reports its memory. waitpid then
  // reaps the child, so one run has ended before the next starts.
  result.peak_rss_kib = peak_rss_kib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::fclose(err);
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // For an even count this is the upper of the two middle values: of 4 sorted values it takes the
  // third. With no values, as when RUNS is 0, it returns -1.
  return values.empty() ? -1 : values[values.size() / 2];
}

struct Summary {
  double startup_ms;
  double peak_rss_mib;
};

Summary measure(const char* name, const std::vector<std::string>& argv, int runs) {
  std::vector<double> startup, rss;
  for (int i = 0; i < runs; ++i) {
    const auto l = launch(argv);
    std::printf("  %-6s run %d: first script after %.0f ms, UI process peak RSS %.1f MiB\n", name,
                i + 1, l.startup_ms, static_cast<double>(l.peak_rss_kib) / 1024.0);
    std::fflush(stdout);
    startup.push_back(l.startup_ms);
    rss.push_back(static_cast<double>(l.peak_rss_kib) / 1024.0);
  }
  return {median(startup), median(rss)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SHELL BARE DIST_DIR [RUNS]\n", argv[0]);
    return 2;
  }
  const std::string shell = argv[1], bare = argv[2], dist = argv[3];
  const int runs = argc > 4 ? std::atoi(argv[4]) : 5;

  std::printf("Start-up to the page's first script and UI-process peak RSS (median of %d)\n", runs);
  // One warm-up launch each so both start from the same disk cache.
  launch({bare, dist});
  launch({shell});
  const auto b = measure("bare", {bare, dist}, runs);
  const auto s = measure("shell", {shell}, runs);

  std::printf("Command round trip page -> shell -> page (1,000 sequential calls)\n");
  const auto floor = launch({bare, dist, "--round-trip"}, true);
  std::optional<nlohmann::json> trip;
  {
    talvik::testing::WebDriverSession driver(shell);
    if (driver.ok()) {
      // Up to 100 tries with 100 ms pauses, so about 10 seconds of waiting at most beyond the
      // calls themselves. The timing script below reads window.__TALVIK_IPC__.key, which has to
      // exist by then.
      for (int i = 0; i < 100; ++i) {
        if (driver.run_async("arguments[0](!!window.__TALVIK_IPC__ && "
                             "document.documentElement.dataset.platform === 'desktop')") ==
            nlohmann::json(true)) {
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      // arguments[0] is the callback that ends the asynchronous script. The two series run one
      // after the other, so they do not compete. pending_update has no colon and so is one of the
      // shell's own commands, while window:is_maximized is a platform operation. A refused call is
      // caught and still counts as one round trip.
      trip = driver.run_async(R"JS(
        const done = arguments[0];
        const h = window.webkit.messageHandlers.talvik, key = window.__TALVIK_IPC__.key;
        // performance.now() is coarsened to whole milliseconds here, so the 1,000 calls are
        // timed in 100 batches of 10 sequential calls: each sample is a batch's time / 10.
        async function series(cmd) {
          const samples = [];
          for (let b = 0; b < 100; b++) {
            const t = performance.now();
            for (let i = 0; i < 10; i++) {
              try { await h.postMessage({key, cmd, args: {}}); } catch (e) {}
            }
            samples.push((performance.now() - t) / 10);
          }
          samples.sort((a, b) => a - b);
          return {p50: samples[49], p99: samples[98],
                  mean: samples.reduce((a, b) => a + b, 0) / samples.length};
        }
        (async () => done({own: await series('pending_update'),
                           operation: await series('window:is_maximized')}))();
      )JS");
    } else {
      std::printf("  WebDriver session failed: %s\n", driver.error().c_str());
    }
  }

  std::printf("\n%-34s %10s %10s %10s\n", "", "bare", "shell", "target");
  std::printf("%-34s %10.0f %10.0f %10s\n", "start-up to first script (ms)", b.startup_ms,
              s.startup_ms, "<= +10%");
  std::printf("%-34s %10.1f %10.1f %10s\n", "UI process peak RSS (MiB)", b.peak_rss_mib,
              s.peak_rss_mib, "<= +20 MB");
  // The +10% limit is a ratio of 1.100, for example 440 ms against 400 ms. Targets are only
  // printed; missing one does not change the exit status.
  std::printf("start-up: shell/bare = %.3f; RSS: shell - bare = %+.1f MiB\n",
              s.startup_ms / b.startup_ms, s.peak_rss_mib - b.peak_rss_mib);
  if (trip && trip->is_object()) {
    for (const char* kind : {"own", "operation"}) {
      const auto& t = (*trip)[kind];
      std::printf("round trip %-10s p50 %.3f ms  p99 %.3f ms  mean %.3f ms (target p50 < 0.5)\n",
                  kind, t.value("p50", -1.0), t.value("p99", -1.0), t.value("mean", -1.0));
    }
  } else {
    std::printf("round trip: no result (%s)\n", trip ? trip->dump().c_str() : "no session");
  }
  // Parsing without exceptions turns an empty or broken report into a discarded value, which is
  // not an object, so the row is left out and the program does not end here.
  const auto bare_trip = nlohmann::json::parse(floor.round_trip, nullptr, false);
  if (bare_trip.is_object()) {
    std::printf("round trip %-10s p50 %.3f ms  p99 %.3f ms  mean %.3f ms (bare handler, floor)\n",
                "bare", bare_trip.value("p50", -1.0), bare_trip.value("p99", -1.0),
                bare_trip.value("mean", -1.0));
  }
  return 0;
}
