#include "platform/downloads.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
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

TEST(NumberedName, StaysWithinTheLongestFileNameKeepingTheExtension) {
  const std::string ascii(300, 'a');
  std::string cjk;
  for (int i = 0; i < 90; ++i) cjk += "\xE6\x9C\x88";  // 270 bytes
  const std::string long_extension = "a." + std::string(300, 'x');
  const std::tuple<std::string, int, std::string> cases[] = {
      {ascii + ".pdf", 0, std::string(251, 'a') + ".pdf"},
      {ascii + ".pdf", 1, std::string(247, 'a') + " (1).pdf"},
      {ascii, 12, std::string(250, 'a') + " (12)"},
      // 251 bytes are left beside ".csv": 83 whole characters, never a part of one.
      {cjk + ".csv", 0, cjk.substr(0, 249) + ".csv"},
      {cjk + ".csv", 3, cjk.substr(0, 246) + " (3).csv"},
      // An "extension" that leaves no room is cut like the rest of the name.
      {long_extension, 1, long_extension.substr(0, 251) + " (1)"},
  };
  for (const auto& [name, n, numbered] : cases) {
    EXPECT_EQ(numbered_name(name, n), numbered) << name << " " << n;
  }
}

TEST(LongestNameFor, LeavesRoomForTheWebViewsPartFileOfNetworkDownloads) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"blob:talvik://localhost/0b8e5c1a-4f7d-4a8e-9d55-3f1c2a7b9e10", 255},
      {"data:text/csv;base64,YSxi", 255},
      {"BLOB:talvik://localhost/x", 255},
      {"https://api.talvik.app/reports/2026-09.pdf", 244},
      {"http://127.0.0.1:4010/export", 244},
      {"", 244},
  };
  for (const auto& [uri, longest] : cases) {
    EXPECT_EQ(longest_name_for(uri), longest) << uri;
  }
}

TEST(FreeDestination, TakesTheFirstNameItCanClaim) {
  const std::filesystem::path folder = "/home/ann/Downloads";
  std::set<std::filesystem::path> claimed;
  std::optional<std::filesystem::path> broken;
  const ClaimPath claim = [&](const std::filesystem::path& p) -> Result<bool> {
    if (p == broken) return fail("cannot create " + p.string() + ": Permission denied");
    return claimed.insert(p).second;
  };
  EXPECT_EQ(free_destination(folder, "report.pdf", claim), folder / "report.pdf");
  claimed = {folder / "report.pdf", folder / "report (1).pdf", folder / "report (3).pdf"};
  EXPECT_EQ(free_destination(folder, "report.pdf", claim), folder / "report (2).pdf");

  EXPECT_EQ(free_destination(folder, std::string(300, 'a') + ".pdf", claim, 244),
            folder / (std::string(240, 'a') + ".pdf"));

  // A failure other than "already there" ends the search with its own text.
  broken = folder / "report (4).pdf";
  const auto refused = free_destination(folder, "report.pdf", claim);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message,
            "cannot create /home/ann/Downloads/report (4).pdf: Permission denied");

  const auto none =
      free_destination(folder, "report.pdf", [](const auto&) -> Result<bool> { return false; });
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().message, "no free name for report.pdf in /home/ann/Downloads");
}

// A fresh folder of the test's own, removed afterwards.
class DownloadFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvik-downloads-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(DownloadFolder, ClaimsNewFilesOnlyAndNeverFollowsALink) {
  // A dangling link with the file's name is left alone, and so is where it points.
  std::filesystem::create_symlink(folder_ / "elsewhere.pdf", folder_ / "report.pdf");
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim_new_file), folder_ / "report (1).pdf");
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "report.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "elsewhere.pdf"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "report (1).pdf"));
  // The claimed name is taken from then on.
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim_new_file), folder_ / "report (2).pdf");

  const auto name = std::string(300, 'a') + ".pdf";
  EXPECT_EQ(free_destination(folder_, name, claim_new_file),
            folder_ / (std::string(251, 'a') + ".pdf"));
  EXPECT_EQ(free_destination(folder_, name, claim_new_file),
            folder_ / (std::string(247, 'a') + " (1).pdf"));
}

// Two downloads of one name side by side: the web view deletes the first one's claimed file
// just before writing it, yet the second still takes a name of its own; once the first has
// ended, its name is free again.
TEST_F(DownloadFolder, ANameBeingWrittenStaysTakenUntilItsDownloadEnds) {
  HeldNames names;
  const auto claim = names.claim_with(claim_new_file);
  const auto first = free_destination(folder_, "report.pdf", claim);
  ASSERT_EQ(first, folder_ / "report.pdf");
  std::filesystem::remove(*first);
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim), folder_ / "report (1).pdf");
  names.release(*first);
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim), folder_ / "report.pdf");
  // A name that is on disk stays taken whether held or not.
  names.release(folder_ / "report (1).pdf");
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim), folder_ / "report (2).pdf");
}

// Two downloads being written, both claimed files already deleted by the web view: the end of
// one frees its name only, and the other's stays taken by its hold alone.
TEST_F(DownloadFolder, OneDownloadEndingLeavesTheOtherNameHeld) {
  HeldNames names;
  const auto claim = names.claim_with(claim_new_file);
  const auto first = free_destination(folder_, "report.pdf", claim);
  const auto second = free_destination(folder_, "report.pdf", claim);
  ASSERT_EQ(first, folder_ / "report.pdf");
  ASSERT_EQ(second, folder_ / "report (1).pdf");
  std::filesystem::remove(*first);
  std::filesystem::remove(*second);
  names.release(*first);
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim), folder_ / "report.pdf");
  EXPECT_EQ(free_destination(folder_, "report.pdf", claim), folder_ / "report (2).pdf");
}

TEST_F(DownloadFolder, ReportsAFolderItCannotWriteInAsItIs) {
  std::ofstream(folder_ / "plain file") << "not a folder";
  const auto refused = free_destination(folder_ / "plain file", "report.pdf", claim_new_file);
  ASSERT_FALSE(refused);
  EXPECT_EQ(
      refused.error().message,
      "cannot create " + (folder_ / "plain file" / "report.pdf").string() + ": Not a directory");
}

}  // namespace
}  // namespace talvik::platform
