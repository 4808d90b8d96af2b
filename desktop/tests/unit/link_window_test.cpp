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

TEST(CheckedAddress, OpensOnlyWebPages) {
  EXPECT_TRUE(checked_address("https://cdn.plaid.com/link/v2/stable/link.html?token=1"));
  EXPECT_TRUE(checked_address("http://127.0.0.1:4010/plaid/link"));  // test builds only
  EXPECT_TRUE(checked_address("http://localhost:4010/plaid/link"));
  const char* refused[] = {"file:///etc/passwd",       "javascript:alert(1)",
                           "http://example.com/",      "ftp://example.com/",
                           "talvik://localhost/",      "data:text/html,x",
                           "http://127.evil.example/", "http://127.0.0.1.evil.example/"};
  for (const char* url : refused) {
    auto checked = checked_address(url);
    ASSERT_FALSE(checked) << url;
    EXPECT_EQ(checked.error().message, "the bank-link window opens only https addresses");
  }
  EXPECT_EQ(checked_address("cdn.plaid.com/link").error().message, "relative URL without a base");
  EXPECT_EQ(checked_address("https://:1/").error().message, "empty host");
}

}  // namespace
}  // namespace talvik::link_window
