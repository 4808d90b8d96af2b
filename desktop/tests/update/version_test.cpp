/*
 * Checks semantic version parsing and ordering. A table of pairs is compared in both directions, a
 * list of malformed texts must fail to parse, and one full version is taken apart into its fields.
 * The ordering test parses both texts first, so a table entry that can't be parsed fails before
 * any comparison.
 */
#include "platform/update/version.h"

#include <gtest/gtest.h>

#include <compare>
#include <ostream>
#include <string>
#include <tuple>

namespace talvik::platform::update {
namespace {

struct Order {
  std::string a;
  std::string b;
  std::strong_ordering expected;

  friend void PrintTo(const Order& o, std::ostream* os) { *os << o.a << " vs " << o.b; }
};

class VersionOrder : public testing::TestWithParam<Order> {};

TEST_P(VersionOrder, ComparesBySemverPrecedence) {
  const auto& [a, b, expected] = GetParam();
  const auto va = Version::parse(a);
  const auto vb = Version::parse(b);
  ASSERT_TRUE(va && vb) << a << " / " << b;
  EXPECT_TRUE((*va <=> *vb) == expected) << a << " vs " << b;
  // 0 <=> expected turns the result round: less becomes greater, and equal stays equal.
  EXPECT_TRUE((*vb <=> *va) == (0 <=> expected)) << b << " vs " << a;
}

constexpr auto kLess = std::strong_ordering::less;
constexpr auto kEqual = std::strong_ordering::equal;

// Numbers compare by value, so 0.2.9 is below 0.10.0 and beta.2 below beta.11, where plain text
// order would say the opposite.
INSTANTIATE_TEST_SUITE_P(
    Table, VersionOrder,
    testing::Values(Order{"0.2.0", "0.2.0", kEqual}, Order{"0.2.0", "0.2.1", kLess},
                    Order{"0.2.9", "0.10.0", kLess}, Order{"0.9.9", "1.0.0", kLess},
                    Order{"1.0.0-alpha", "1.0.0", kLess},
                    Order{"1.0.0-alpha", "1.0.0-alpha.1", kLess},
                    Order{"1.0.0-alpha.1", "1.0.0-alpha.beta", kLess},
                    Order{"1.0.0-alpha.beta", "1.0.0-beta", kLess},
                    Order{"1.0.0-beta.2", "1.0.0-beta.11", kLess},
                    Order{"1.0.0-rc.1", "1.0.0", kLess}, Order{"0.2.0", "0.3.0-rc.1", kLess},
                    Order{"1.0.0+build.1", "1.0.0+build.2", kEqual},
                    Order{"1.0.0-rc.1+a", "1.0.0-rc.1", kEqual},
                    Order{"2.0.0", "18446744073709551615.0.0", kLess}));

TEST(Version, RefusesWhatIsNotSemver) {
  // 18446744073709551616 is 2^64, one more than the largest major number accepted in the table
  // above.
  for (const char* text : {"", "1", "1.2", "1.2.x", "1..3", "1.2.3.4", "v1.2.3", "01.2.3", "1.02.3",
                           "1.2.3-", "1.2.3-01", "1.2.3-a..b", "1.2.3+", "1.2.3+a_b", " 1.2.3",
                           "1.2.3 ", "18446744073709551616.0.0", "-1.2.3"}) {
    EXPECT_FALSE(Version::parse(text)) << '"' << text << '"';
  }
}

TEST(Version, KeepsItsParts) {
  const auto v = Version::parse("1.22.333-rc.0+sha.5114f85");
  ASSERT_TRUE(v);
  EXPECT_EQ(std::tie(v->major, v->minor, v->patch), std::make_tuple(1u, 22u, 333u));
  // The pre-release is split at its dots, while the build part stays one string.
  EXPECT_EQ(v->pre_release, (std::vector<std::string>{"rc", "0"}));
  EXPECT_EQ(v->build, "sha.5114f85");
}

}  // namespace
}  // namespace talvik::platform::update
