/*
 * Finds a newer release in the background, keeps its bytes in a shared slot and installs them on
 * request. spawn starts run, which repeats download_if_available until an update is announced, the
 * slot is poisoned or sleep answers false. pending_update only reads the slot, while
 * install_update empties it. Checking, downloading and installing all happen outside the slot's
 * lock, so a slow transfer does not block a reader.
 */
#include "src/updater.h"

#include <algorithm>
#include <string>
#include <utility>

namespace talvik::updater {
namespace {

using platform::update::UpdateService;

platform::Result<UpdateService> service_for(const Handle& handle) {
  return UpdateService::create(handle.settings, handle.environment);
}

// The error may quote the manifest (a version, a URL); its control characters must not
// split the one stderr line or forge another.
std::string one_line(std::string text) {
  // Taking unsigned char keeps UTF-8 bytes above 0x7f from comparing as negative and being
  // blanked.
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
  return text;
}

}  // namespace

void to_json(nlohmann::json& json, const UpdateReady& ready) {
  json = nlohmann::json{{"version", ready.version}};
}

void spawn(Handle handle) {
  // The detached thread owns the moved handle, so it does not depend on the caller's lifetime.
  std::thread([handle = std::move(handle)] { run(handle); }).detach();
}

void run(const Handle& handle) {
  while (true) {
    const auto attempt = download_if_available(handle);
    if (attempt && *attempt == Outcome::kAnnounced) return;
    if (attempt && *attempt == Outcome::kSlotPoisoned) {
      handle.log_error("pending update lock poisoned");
      return;
    }
    if (!attempt) handle.log_error("update check failed: " + one_line(attempt.error().message));
    if (!handle.sleep(UPDATE_CHECK_INTERVAL)) return;
  }
}

platform::Result<Outcome> download_if_available(const Handle& handle) {
  const auto service = service_for(handle);
  if (!service) return std::unexpected(service.error());
  auto release = service->check();
  if (!release) return std::unexpected(release.error());
  if (!*release) return Outcome::kNothingNewer;

  auto bytes = service->download(**release);
  if (!bytes) return std::unexpected(bytes.error());
  // Copied now because the release is moved into the slot before the event needs its version.
  const std::string version = (*release)->version;

  const auto stored = handle.slot->with_content([&](std::optional<PendingUpdate>& content) {
    content = PendingUpdate{std::move(**release), std::move(*bytes)};
  });
  // An outcome rather than an error, so run stops instead of trying again after the pause.
  if (!stored) return Outcome::kSlotPoisoned;

  // Sent only after storing, so a listener that reacts by calling pending_update can find the
  // update.
  if (handle.emit) handle.emit("update-ready", UpdateReady{version});
  return Outcome::kAnnounced;
}

std::optional<std::string> pending_update(PendingSlot& slot) {
  auto version = slot.with_content([](const std::optional<PendingUpdate>& content) {
    return content ? std::optional<std::string>(content->update.version) : std::nullopt;
  });
  return version ? *version : std::nullopt;
}

platform::Result<void> install_update(const Handle& handle) {
  // Look and removal share one lock, so two overlapping calls cannot both take the same update.
  auto taken = handle.slot->with_content(
      [](std::optional<PendingUpdate>& content) { return std::exchange(content, std::nullopt); });
  if (!taken) return platform::fail("poisoned lock: another task failed inside");
  if (!*taken) return platform::fail("no update is ready");

  const auto service = service_for(handle);
  if (!service) return std::unexpected(service.error());
  if (auto installed = service->install((*taken)->bytes); !installed) return installed;
  return service->restart();
}

}  // namespace talvik::updater
