#include "platform/percent.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets.h"
#include "platform/url.h"

namespace talvik::platform {
namespace {

using namespace std::string_literals;

TEST(PercentDecode, ReadsEscapesAndLeavesEverythingElse) {
  const struct {
    std::string input;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"/plain/path", "/plain/path"},
      {"a+b", "a+b"},  // a plus is not a space in a path or host
      {"%41%2f%2F", "A//"},
      {"caf%C3%A9", "caf\xC3\xA9"},
      {"%E2%82%AC%F0%9F%92%B6", "\xE2\x82\xAC\xF0\x9F\x92\xB6"},
      {"%00", "\0"s},
      {"a%00b", "a\0b"s},
      {"%FF%fe", "\xFF\xFE"},  // bytes as spelled; text callers replace them
      {"%zz", "%zz"},
      {"%g1%1g", "%g1%1g"},
      {"%", "%"},
      {"%4", "%4"},
      {"a%4", "a%4"},
      {"%%41", "%A"},
      {"%41%", "A%"},
      {"%2541", "%41"},  // decoded once, never twice
  };
  for (const auto& c : cases) EXPECT_EQ(percent_decode(c.input), c.bytes) << c.input;
}

TEST(PercentDecode, HexDigits) {
  const std::string digits = "0123456789abcdefABCDEF";
  const int values[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                        11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
  for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(hex_digit_value(digits[i]), values[i]);
  for (const char c : "gG/:@`%+ \xC3"s) EXPECT_EQ(hex_digit_value(c), -1) << c;
}

// The embedded files' lookup key: the decoded path as UTF-8 text, invalid bytes replaced and
// NUL kept, so a malformed escape only ever misses the table.
TEST(PercentDecode, RequestPathsBecomeLookupKeys) {
  const struct {
    std::string request;
    std::string key;
  } cases[] = {
      {"/caf%C3%A9", "/caf\xC3\xA9"},
      {"/a%20b%2f", "/a b/"},
      {"/a+b", "/a+b"},
      {"/%zz%4", "/%zz%4"},
      {"/%FF", "/\xEF\xBF\xBD"},
      {"/%C3", "/\xEF\xBF\xBD"},
      {"/a%00b", "/a\0b"s},
      {"/favicon%2Esvg", "/favicon.svg"},
      {"/%252F", "/%2F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(percent_decode_path(c.request), c.key) << c.request;
    EXPECT_EQ(asset_lookup_key(c.request), c.key) << c.request;
  }
}

// A web address's host is decoded before it is checked: escapes spell its characters, and a
// decoded byte that may not stand in a host refuses the address.
TEST(PercentDecode, HostsOfWebAddresses) {
  const struct {
    std::string input;
    std::string host_or_error;
  } cases[] = {
      {"https://ex%41mple.com/", "example.com"},
      {"https://b%C3%BCcher.example/", "xn--bcher-kva.example"},
      {"https://a+b.example/", "a+b.example"},
      {"https://a%00b.example/", "invalid domain character"},
      {"https://exa%20mple.com/", "invalid domain character"},
      {"https://ex%4/", "invalid domain character"},
      {"https://ex%zz.com/", "invalid domain character"},
      {"https://a%C3.example/", "invalid international domain name"},
  };
  for (const auto& c : cases) {
    const auto url = parse_url(c.input);
    EXPECT_EQ(url ? url->host.value_or("") : url.error().message, c.host_or_error) << c.input;
  }
}

}  // namespace
}  // namespace talvik::platform
