#include "src/link_window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace talvik::link_window {
namespace {

TEST(FinishAddress, IsRecognisedByItsExactPathOnAnyHost) {
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.plaid.com/plaid/complete", true},
      {"http://127.0.0.1:4010/plaid/complete?public_token=abc&state=1", true},
      {"https://example.com/plaid/complete#done", true},
      {"talvik://localhost/plaid/complete", true},
      {"https://example.com/plaid/complete/", false},
      {"https://example.com/Plaid/complete", false},
      {"https://example.com/plaid/COMPLETE", false},
      {"https://example.com/plaid/completed", false},
      {"https://example.com/x/plaid/complete", false},
      {"https://example.com/plaid", false},
      {"https://example.com/?next=/plaid/complete", false},
      {"/plaid/complete", false},  // not an absolute address: never the finish
  };
  for (const auto& [url, finish] : cases) EXPECT_EQ(is_finish_address(url), finish) << url;
}

TEST(CheckedAddress, OpensHttpsAndPlainHttpOnlyOnThisMachine) {
  // Taken in every build, release builds included: plain http only on a loopback address.
  const char* opened[] = {
      "https://cdn.plaid.com/link/v2/stable/link.html?token=1",
      "http://127.0.0.1:4010/plaid/link",
      "http://127.255.0.9/",
      "http://127.1/",  // the parser reads it as 127.0.0.1
      "http://localhost:4010/plaid/link",
      "http://LOCALHOST/",
      "http://[::1]:4010/",
      "http://[0:0:0:0:0:0:0:1]/",
  };
  for (const char* url : opened) EXPECT_TRUE(checked_address(url)) << url;

  const char* refused[] = {"file:///etc/passwd",         "javascript:alert(1)",
                           "http://example.com/",        "http://10.0.0.1/",
                           "http://128.0.0.1/",          "http://[::2]/",
                           "http://[::ffff:127.0.0.1]/", "http://localhost.evil.example/",
                           "http://127.evil.example/",   "http://127.0.0.1.evil.example/",
                           "ftp://127.0.0.1/",           "ws://127.0.0.1/",
                           "talvik://localhost/",        "data:text/html,x"};
  for (const char* url : refused) {
    auto checked = checked_address(url);
    ASSERT_FALSE(checked) << url;
    EXPECT_EQ(checked.error().message, "the bank-link window opens only https addresses") << url;
  }
  EXPECT_EQ(checked_address("cdn.plaid.com/link").error().message, "relative URL without a base");
  EXPECT_EQ(checked_address("https://:1/").error().message, "empty host");
}

}  // namespace
}  // namespace talvik::link_window
