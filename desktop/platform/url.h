#pragma once

// Absolute URLs parsed the way web browsers do (the WHATWG URL rules), without a base:
// scheme, credentials, host (domain, IPv4, bracketed IPv6 or an opaque host), port, path
// with dot segments removed, query and fragment, each percent-encoded as browsers do.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace talvik::platform {

struct Url {
  std::string scheme;  // lower case, without ":"
  std::string username;
  std::string password;
  std::optional<std::string> host;      // serialised: "example.com", "10.0.0.1", "[::1]"
  std::optional<std::uint16_t> port;    // none when absent or the scheme's default
  std::string path;                     // "/a/b" (or an opaque path such as "x@y" of mailto:)
  std::optional<std::string> query;     // without "?"
  std::optional<std::string> fragment;  // without "#"

  [[nodiscard]] std::string href() const;
  // "scheme://host[:port]"; only meaningful for an address with a host.
  [[nodiscard]] std::string origin() const;
};

// Errors read as the parser's messages: "relative URL without a base", "empty host",
// "invalid port number", "invalid IPv4 address", "invalid IPv6 address",
// "invalid domain character", "invalid international domain name".
[[nodiscard]] Result<Url> parse_url(std::string_view input);

}  // namespace talvik::platform
