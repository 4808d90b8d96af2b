#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace talvik::platform::update {

// A semantic version (SemVer 2.0): precedence follows major, minor, patch, then the
// pre-release identifiers; build metadata is kept but never affects order.
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;
  std::string build;

  [[nodiscard]] static Result<Version> parse(std::string_view text);

  // Precedence order; versions that differ only in build metadata compare equal.
  friend std::strong_ordering operator<=>(const Version& a, const Version& b);
  friend bool operator==(const Version& a, const Version& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
};

}  // namespace talvik::platform::update
