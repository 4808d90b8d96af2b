#pragma once

#include <string>
#include <string_view>

#include "platform/error.h"

namespace talvik::platform::update {

// One published release, as the update manifest describes it for one platform:
//   {"version": "1.2.3", "notes": "...", "pub_date": "2026-12-16T12:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://...", "signature": "<.minisig text>"}}}
struct Release {
  std::string version;
  std::string notes;
  std::string pub_date;
  std::string url;
  std::string signature;
};

// The manifest's version, notes and date; `url` and `signature` stay empty. Everything but
// "version" may be missing.
[[nodiscard]] Result<Release> parse_manifest(std::string_view json);

// Fills `url` and `signature` of `release` from the manifest's entry for `platform`.
[[nodiscard]] Result<Release> select_platform(std::string_view json, Release release,
                                              std::string_view platform);

// The manifest key of the running build, for example "linux-x86_64".
[[nodiscard]] std::string_view current_platform();

}  // namespace talvik::platform::update
