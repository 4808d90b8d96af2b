#include "platform/launch.h"

#include <gtest/gtest.h>

#include <ostream>

namespace talvik::platform {
namespace {

using Args = std::vector<std::string>;

const Args kSchemes = {"talvik"};

struct Launch {
  const char* what;
  Args given;
  Args kept;
};

void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.what; }

class LaunchArguments : public testing::TestWithParam<Launch> {};

TEST_P(LaunchArguments, KeepOnlyTheProgramAndItsOwnLinks) {
  const auto& c = GetParam();
  EXPECT_EQ(launch_arguments(c.given, kSchemes), c.kept) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Launch, LaunchArguments,
    testing::Values(
        Launch{"nothing but the program", {"/opt/talvik-desktop"}, {"/opt/talvik-desktop"}},
        Launch{"no arguments at all", {}, {"talvik-desktop"}},
        Launch{"options GLib would read",
               {"talvik-desktop", "--anything", "--help", "-h", "--gapplication-service",
                "--help-all", "--", "-"},
               {"talvik-desktop"}},
        Launch{"links of the scheme, in order, among other arguments",
               {"talvik-desktop", "--anything", "talvik://plaid/complete", "receipt.pdf",
                "TALVIK://open", "https://talvik.app", "file:///tmp/a.csv"},
               {"talvik-desktop", "talvik://plaid/complete", "TALVIK://open"}},
        Launch{"a link's scheme must be the whole scheme",
               {"talvik-desktop", "talvikx://a", "xtalvik://a", "talvik", "talvik-desktop:"},
               {"talvik-desktop"}}));

TEST(LaunchArguments, WithoutSchemesNothingButTheProgramIsKept) {
  EXPECT_EQ(launch_arguments({"talvik-desktop", "talvik://plaid/complete"}, {}),
            Args{"talvik-desktop"});
}

}  // namespace
}  // namespace talvik::platform
