#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/update/manifest.h"
#include "platform/update/minisign.h"
#include "platform/update/version.h"

namespace talvik::platform::update {

// The facility's settings from the built-in configuration.
struct Settings {
  std::string endpoint;  // the manifest URL (HTTPS)
  std::string pubkey;    // the Minisign ".pub" text, Base64-encoded
};

// What the running program knows about itself.
struct Environment {
  std::string running_version;
  std::filesystem::path executable;
  std::string platform{current_platform()};
#ifdef TALVIK_TEST_BUILD
  // Test builds only: the CA of a loopback test server. Never present in the product.
  std::optional<std::filesystem::path> test_ca_file;
#endif
};

inline constexpr std::size_t kMaxManifestBytes = 1 << 20;
inline constexpr std::size_t kMaxPackageBytes = std::size_t{512} << 20;

// The self-update service: finds a newer release, downloads and verifies it, and installs it
// over the running program.
class UpdateService {
 public:
  [[nodiscard]] static Result<UpdateService> create(Settings settings, Environment environment);

  // The release the manifest announces when it is strictly newer than the running version.
  [[nodiscard]] Result<std::optional<Release>> check() const;
  // The package of `release`, returned only after its signature verified against the
  // configured key and its trusted comment named the release's version.
  [[nodiscard]] Result<std::vector<std::uint8_t>> download(const Release& release) const;
  [[nodiscard]] Result<void> install(std::span<const std::uint8_t> package) const;
  // Starts the installed program in place of this process; returns only on failure.
  [[nodiscard]] Result<void> restart() const;

 private:
  UpdateService(Settings settings, Environment environment, PublicKey key, Version running)
      : settings_(std::move(settings)),
        environment_(std::move(environment)),
        key_(key),
        running_(std::move(running)) {}

  Settings settings_;
  Environment environment_;
  PublicKey key_;
  Version running_;
};

}  // namespace talvik::platform::update
