#include "platform/url.h"

#include <gtest/gtest.h>

#include <string>

namespace talvik::platform {
namespace {

struct Parsed {
  std::string input;
  std::string href;
};

class ParsesAbsoluteUrls : public ::testing::TestWithParam<Parsed> {};

TEST_P(ParsesAbsoluteUrls, SerialisesAsBrowsersDo) {
  auto url = parse_url(GetParam().input);
  ASSERT_TRUE(url) << url.error().message;
  EXPECT_EQ(url->href(), GetParam().href);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParsesAbsoluteUrls,
    ::testing::Values(
        Parsed{"https://Example.COM/a/./b/../c?q=1#f", "https://example.com/a/c?q=1#f"},
        Parsed{"https://example.com", "https://example.com/"},
        Parsed{"HTTPS://example.com:443/x", "https://example.com/x"},
        Parsed{"http://127.0.0.1:8080/p", "http://127.0.0.1:8080/p"},
        Parsed{"https://example.com:0080/", "https://example.com:80/"},
        Parsed{"  https://exa\tmple.com/\n ", "https://example.com/"},
        Parsed{"http:\\\\example.com\\a\\b", "http://example.com/a/b"},
        Parsed{"https:example.com/x", "https://example.com/x"},
        Parsed{"https://user:pa ss@example.com/", "https://user:pa%20ss@example.com/"},
        Parsed{"https://example.com/a b/\xC3\xBC", "https://example.com/a%20b/%C3%BC"},
        Parsed{"https://example.com/a/..", "https://example.com/"},
        Parsed{"https://example.com/a/%2e%2E/b/%2e", "https://example.com/b/"},
        Parsed{"https://example.com/?a='b c\"", "https://example.com/?a=%27b%20c%22"},
        Parsed{"foo://host/?a='b", "foo://host/?a='b"},
        Parsed{"https://example.com/#a b", "https://example.com/#a%20b"},
        Parsed{"https://0x7f.1/", "https://127.0.0.1/"},
        Parsed{"https://0300.0250.0.1/", "https://192.168.0.1/"},
        Parsed{"https://[0:0:0:0:0:0:0:1]:8443/", "https://[::1]:8443/"},
        Parsed{"https://[2001:DB8::1:0:0:1]/", "https://[2001:db8::1:0:0:1]/"},
        Parsed{"https://[::ffff:192.168.0.1]/", "https://[::ffff:c0a8:1]/"},
        Parsed{"https://b\xC3\xBC"
               "cher.example/",
               "https://xn--bcher-kva.example/"},
        Parsed{"https://ex%41mple.com/", "https://example.com/"},
        Parsed{"mailto:someone@example.com", "mailto:someone@example.com"},
        Parsed{"foo://Host/p", "foo://Host/p"}, Parsed{"file:///etc/passwd", "file:///etc/passwd"},
        Parsed{"file://localhost/etc", "file:///etc"}));

struct Refused {
  std::string input;
  std::string error;
};

class RefusesUrls : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusesUrls, WithTheParsersMessage) {
  auto url = parse_url(GetParam().input);
  ASSERT_FALSE(url) << url->href();
  EXPECT_EQ(url.error().message, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesUrls,
    ::testing::Values(Refused{"example.com/path", "relative URL without a base"},
                      Refused{"/plaid/complete", "relative URL without a base"},
                      Refused{"", "relative URL without a base"},
                      Refused{"1http://example.com/", "relative URL without a base"},
                      Refused{"https://", "empty host"}, Refused{"https://:443/", "empty host"},
                      Refused{"https://user@/", "empty host"},
                      Refused{"https://example.com:99999/", "invalid port number"},
                      Refused{"https://example.com:8o/", "invalid port number"},
                      Refused{"https://1.2.3.256/", "invalid IPv4 address"},
                      Refused{"https://1.2.3.4.5/", "invalid IPv4 address"},
                      Refused{"https://0x100000000/", "invalid IPv4 address"},
                      Refused{"https://[::1/", "invalid IPv6 address"},
                      Refused{"https://[1:2:3:4:5:6:7:8:9]/", "invalid IPv6 address"},
                      Refused{"https://[1::2::3]/", "invalid IPv6 address"},
                      Refused{"https://exa mple.com/", "invalid domain character"},
                      Refused{"https://exa%20mple.com/", "invalid domain character"},
                      Refused{"https://a<b/", "invalid domain character"},
                      Refused{"https://a\xC3.com/", "invalid international domain name"}));

TEST(Url, KeepsItsParts) {
  auto url = parse_url("https://u:p@example.com:8443/plaid/complete?x=1#y");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->username, "u");
  EXPECT_EQ(url->password, "p");
  EXPECT_EQ(url->host, "example.com");
  EXPECT_EQ(url->port, 8443);
  EXPECT_EQ(url->path, "/plaid/complete");
  EXPECT_EQ(url->query, "x=1");
  EXPECT_EQ(url->fragment, "y");
}

}  // namespace
}  // namespace talvik::platform
