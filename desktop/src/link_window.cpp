#include "src/link_window.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/tasks.h"
#include "src/lib.h"

namespace talvik::link_window {

namespace {

using namespace std::chrono_literals;

// How long a new window waits for the one it replaces to be destroyed.
constexpr auto kReplaceWait = 3s;
constexpr auto kReplacePoll = 20ms;

// The parser has already turned any IPv4 form into dotted decimal, so a host of digits and
// dots starting with 127 is an address of the loopback block, never a domain like 127.x.com.
bool is_loopback(const std::string& host) {
  const bool ipv4 =
      std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
  return host == "localhost" || host == "[::1]" || (ipv4 && host.starts_with("127."));
}

// Plain http is taken only on this machine (a local stand-in of the provider): no network is
// crossed there, and the window's page is refused every command anyway.
bool allowed_scheme(const platform::Url& url) {
  if (url.scheme == "https") return true;
  return url.scheme == "http" && url.host && is_loopback(*url.host);
}

// The handlers live inside the window's own entry, so they hold the application weakly.
using WeakApp = std::weak_ptr<platform::App::Impl>;

std::optional<platform::App> lock(const WeakApp& weak) {
  if (auto impl = weak.lock()) return platform::App(std::move(impl));
  return std::nullopt;
}

platform::NavigationDecision filter(const WeakApp& weak, std::string_view url) {
  if (!is_finish_address(url)) return platform::NavigationDecision::Allow;
  if (auto app = lock(weak)) {
    (void)app->emit_to(kMainWindow, kCompleteEvent, nullptr);
    // Closing from inside the web view's own callback is unsafe; the task asks later.
    platform::spawn_task([app = *app] { close(app); });
  }
  return platform::NavigationDecision::Cancel;
}

platform::WindowOptions window_options(const platform::App& app, std::string url) {
  platform::WindowOptions options;
  options.label = std::string(kLabel);
  options.url = std::move(url);
  options.title = std::string(kTitle);
  options.width = 460;
  options.height = 720;
  options.resizable = false;
  options.always_on_top = true;
  options.center = true;
  const WeakApp weak = app.impl();
  options.navigation_filter = [weak](std::string_view address) { return filter(weak, address); };
  options.on_event = [weak](platform::WindowEvent event) {
    if (event != platform::WindowEvent::Destroyed) return;
    if (auto owner = lock(weak)) (void)owner->emit_to(kMainWindow, kClosedEvent, nullptr);
  };
  return options;
}

// Runs `work` on the main thread and waits for its result. `work` must own what it uses: a
// caller that gave up waiting has returned, and the work it queued is then skipped, so a
// window is never built after its command was answered with an error.
template <typename T>
platform::Result<T> on_main(std::function<platform::Result<T>()> work) {
  if (platform::on_main_thread()) return work();
  struct Call {
    std::mutex mutex;
    bool abandoned = false;
    std::promise<platform::Result<T>> promise;
  };
  auto call = std::make_shared<Call>();
  auto future = call->promise.get_future();
  platform::run_on_main([call, work = std::move(work)] {
    const std::lock_guard lock(call->mutex);
    if (!call->abandoned) call->promise.set_value(work());
  });
  if (future.wait_for(10s) != std::future_status::ready) {
    const std::lock_guard lock(call->mutex);
    // The work may have finished while the lock was taken: its answer then stands.
    if (future.wait_for(0s) != std::future_status::ready) {
      call->abandoned = true;
      return platform::fail("the application is not running");
    }
  }
  return future.get();
}

}  // namespace

bool is_finish_address(std::string_view url) {
  auto parsed = platform::parse_url(url);
  return parsed && parsed->path == kFinishPath;
}

platform::Result<platform::Url> checked_address(std::string_view url) {
  auto parsed = platform::parse_url(url);
  if (!parsed) return parsed;
  if (!allowed_scheme(*parsed)) {
    return platform::fail("the bank-link window opens only https addresses");
  }
  return parsed;
}

void close(const platform::App& app) {
  auto request = [app] {
    if (app.has_window(kLabel)) (void)app.close(kLabel);
  };
  if (platform::on_main_thread()) {
    request();
  } else {
    platform::run_on_main(std::move(request));
  }
}

platform::Result<void> open_link_window(const platform::App& app, std::string_view url) {
  close(app);
  auto address = checked_address(url);
  if (!address) return std::unexpected(address.error());

  // The old window goes on the event loop after its close request; build the new one under
  // the same label only once it is gone (or let the framework refuse after a while).
  const auto deadline = std::chrono::steady_clock::now() + kReplaceWait;
  for (;;) {
    // On the main thread the old window cannot go while we wait: try once.
    const bool last_try =
        platform::on_main_thread() || std::chrono::steady_clock::now() >= deadline;
    auto built = on_main<bool>([app, last_try, href = address->href()]() -> platform::Result<bool> {
      if (!last_try && app.has_window(kLabel)) return false;
      if (auto made = app.create_window(window_options(app, href)); !made) {
        return std::unexpected(made.error());
      }
      return true;
    });
    if (!built) return std::unexpected(built.error());
    if (*built) return {};
    std::this_thread::sleep_for(kReplacePoll);
  }
}

}  // namespace talvik::link_window
