#include "platform/downloads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace talvik::platform {
namespace {

TEST(SafeFileName, KeepsTheNameInsideTheFolder) {
  const std::pair<std::string, std::string> cases[] = {
      {"talvik-september-2026.pdf", "talvik-september-2026.pdf"},
      {"transactions 2026-01-01 to 2026-01-31.csv", "transactions 2026-01-01 to 2026-01-31.csv"},
      {"r\xC3\xA9sum\xC3\xA9 (final).pdf", "r\xC3\xA9sum\xC3\xA9 (final).pdf"},
      {"../../.bashrc", "_.._.bashrc"},
      {"a/b\\c.txt", "a_b_c.txt"},
      {"/etc/passwd", "_etc_passwd"},
      {"..", "download"},
      {".", "download"},
      {"", "download"},
      {" . ", "download"},
      {".hidden", "hidden"},
      {"  report.pdf \t", "report.pdf"},
      {std::string("line\nbreak\x7F\0.csv", 16), "line_break__.csv"},
  };
  for (const auto& [suggested, safe] : cases) {
    EXPECT_EQ(safe_file_name(suggested), safe) << suggested;
  }
}

TEST(NumberedName, GoesBeforeTheExtension) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"report.pdf", 0, "report.pdf"},       {"report.pdf", 1, "report (1).pdf"},
      {"report.pdf", 12, "report (12).pdf"}, {"README", 2, "README (2)"},
      {"data.tar.gz", 1, "data.tar (1).gz"}, {"ends.", 1, "ends. (1)"},
  };
  for (const auto& [name, n, numbered] : cases) {
    EXPECT_EQ(numbered_name(name, n), numbered) << name << " " << n;
  }
}

TEST(FreeDestination, TakesTheFirstNameNothingClaims) {
  const std::filesystem::path folder = "/home/ann/Downloads";
  std::set<std::filesystem::path> claimed;
  const auto taken = [&](const std::filesystem::path& p) { return claimed.contains(p); };
  EXPECT_EQ(free_destination(folder, "report.pdf", taken), folder / "report.pdf");
  claimed = {folder / "report.pdf", folder / "report (1).pdf", folder / "report (3).pdf"};
  EXPECT_EQ(free_destination(folder, "report.pdf", taken), folder / "report (2).pdf");

  const auto everything = [](const std::filesystem::path&) { return true; };
  const auto none = free_destination(folder, "report.pdf", everything);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().message, "no free name for report.pdf in /home/ann/Downloads");
}

}  // namespace
}  // namespace talvik::platform
