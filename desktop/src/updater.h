#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/update/update_service.h"

namespace talvik::updater {

// The pause between the end of one attempt and the start of the next.
inline constexpr std::chrono::seconds UPDATE_CHECK_INTERVAL{86'400};

// One downloaded, verified update.
struct PendingUpdate {
  platform::update::Release update;
  std::vector<std::uint8_t> bytes;
};

// Payload of the event "update-ready".
struct UpdateReady {
  std::string version;
};
void to_json(nlohmann::json& json, const UpdateReady& ready);

// Application-wide: the one downloaded update, if any. The lock is held only to look at,
// take or replace the content. A holder that fails inside (throws) poisons it for good.
class PendingSlot {
 public:
  struct Poisoned {};

  template <typename F>
  [[nodiscard]] auto with_content(F&& use)
      -> std::expected<std::invoke_result_t<F, std::optional<PendingUpdate>&>, Poisoned> {
    std::lock_guard lock(mutex_);
    if (poisoned_) return std::unexpected(Poisoned{});
    PoisonOnUnwind guard{poisoned_, std::uncaught_exceptions()};
    if constexpr (std::is_void_v<std::invoke_result_t<F, std::optional<PendingUpdate>&>>) {
      std::forward<F>(use)(content_);
      return {};
    } else {
      return std::forward<F>(use)(content_);
    }
  }

 private:
  struct PoisonOnUnwind {
    bool& poisoned;
    int exceptions_before;
    ~PoisonOnUnwind() {
      if (std::uncaught_exceptions() > exceptions_before) poisoned = true;
    }
  };

  std::mutex mutex_;
  bool poisoned_ = false;
  std::optional<PendingUpdate> content_;
};

// What the update task needs of the application. Free of any window toolkit.
struct Handle {
  platform::update::Settings settings;
  platform::update::Environment environment;
  std::shared_ptr<PendingSlot> slot;
  // Sends an event to every listener of the application.
  std::function<void(std::string_view event, const nlohmann::json& payload)> emit;
  // Waits; answers false when the application is going away and the task should end.
  std::function<bool(std::chrono::seconds)> sleep = [](std::chrono::seconds pause) {
    std::this_thread::sleep_for(pause);
    return true;
  };
  // Writes one line of background failure to standard error.
  std::function<void(std::string_view line)> log_error = [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  };
};

// Starts the update task on a thread of its own and returns at once.
void spawn(Handle handle);

// The update task: an attempt at once, then another UPDATE_CHECK_INTERVAL after each attempt
// that found nothing or failed; it ends after announcing one update.
void run(const Handle& handle);

enum class Outcome {
  kNothingNewer,
  kAnnounced,
  kSlotPoisoned,  // the slot can no longer be filled; the task gives up
};

// One attempt: find, download, verify, keep and announce a newer release.
[[nodiscard]] platform::Result<Outcome> download_if_available(const Handle& handle);

// The version text of the pending update, or nothing (also when the lock is poisoned).
[[nodiscard]] std::optional<std::string> pending_update(PendingSlot& slot);

// Installs the pending update and restarts; answers only on failure.
[[nodiscard]] platform::Result<void> install_update(const Handle& handle);

}  // namespace talvik::updater
