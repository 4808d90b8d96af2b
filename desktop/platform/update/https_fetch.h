#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"

namespace talvik::platform::update {

struct FetchOptions {
  std::size_t max_bytes = 0;  // a larger answer is refused
  std::chrono::seconds connect_timeout{20};
  std::chrono::seconds timeout{60};  // the whole transfer
  std::string user_agent = "Talvik";
  // Trust anchors other than the system's store. Only tests point this at their own CA;
  // certificate and host checks stay on either way.
  std::optional<std::filesystem::path> ca_file;
};

// GETs an HTTPS URL (redirects only to HTTPS) and answers the body of a 2xx answer.
[[nodiscard]] Result<std::vector<std::uint8_t>> https_get(const std::string& url,
                                                          const FetchOptions& options);

}  // namespace talvik::platform::update
