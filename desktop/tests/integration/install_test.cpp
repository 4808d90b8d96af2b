// The installed app as a desktop citizen: the install script puts the program, its desktop
// entry, icons and metainfo under a prefix in the session's home and makes the entry the
// handler of talvik: links; a link the desktop opens then reaches the running app, and
// uninstalling takes away everything the install added and nothing the user had.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "webdriver.h"

namespace talvik::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

using Tree = std::set<std::string>;

// Every file and folder under `root`, by full path.
Tree tree(const fs::path& root) {
  Tree paths;
  for (const auto& entry :
       fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
    paths.insert(entry.path().string());
  }
  return paths;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

int install_script(const std::string& prefix, bool uninstall = false) {
  std::vector<std::string> argv = {TALVIK_INSTALL_SCRIPT, "--build", TALVIK_BUILD_DIR, "--prefix",
                                   prefix};
  if (uninstall) argv.emplace_back("--uninstall");
  return run_to_exit(argv, 120s);
}

class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    // As on a desktop that leaves the XDG folders at their defaults: data and settings in the
    // home, so one look at the home sees everything the install touches.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    home_ = home;
  }

  fs::path home_;
};

TEST_F(Install, TheInstalledEntryBringsTalvikLinksToTheRunningApp) {
  const fs::path prefix = home_ / ".local";
  const Tree before = tree(home_);
  ASSERT_EQ(install_script(prefix.string()), 0);
  Tree added;
  for (const auto& path : tree(home_)) {
    if (!before.contains(path)) added.insert(path);
  }
  const fs::path program = prefix / "bin/talvik-desktop";
  const fs::path entry = prefix / "share/applications/io.talvik.desktop.desktop";
  for (const fs::path& path :
       {program, entry, prefix / "share/icons/hicolor/32x32/apps/io.talvik.desktop.png",
        prefix / "share/icons/hicolor/128x128/apps/io.talvik.desktop.png",
        prefix / "share/icons/hicolor/256x256/apps/io.talvik.desktop.png",
        prefix / "share/metainfo/io.talvik.desktop.metainfo.xml",
        home_ / ".config/mimeapps.list"}) {
    EXPECT_TRUE(added.contains(path.string())) << path;
  }
  EXPECT_NE(read(entry).find("\nExec=\"" + program.string() + "\" %u\n"), std::string::npos)
      << read(entry);
  EXPECT_EQ(run_to_exit({TALVIK_DESKTOP_FILE_VALIDATE, entry.string()}, 30s), 0);

  {
    WebDriverSession app(program.string());
    ASSERT_TRUE(app.ok()) << app.error();
    const auto call = [&](const std::string& cmd) {
      return app.run_async(channel_call_script(cmd, json::object()));
    };
    const auto page_started = [&] {
      return app.run_async(
                 "arguments[0](document.documentElement.dataset.platform === 'desktop' &&"
                 " typeof window.__talvikDispatch === 'function')") == json(true);
    };
    ASSERT_TRUE(eventually(page_started)) << "the page never started";
    app.run_async(
        "window.__events = []; const previous = window.__talvikDispatch;"
        "window.__talvikDispatch = m => { window.__events.push(m); previous && previous(m); };"
        "arguments[0](true)");
    EXPECT_EQ(call("window:minimize"), json({{"ok", nullptr}}));
    ASSERT_TRUE(eventually([&] { return call("window:is_minimized") == json({{"ok", true}}); }));

    // The desktop's own way of opening a link: the registered handler's entry, launched by GIO.
    EXPECT_EQ(run_to_exit({TALVIK_GIO, "open", "talvik://plaid/complete"}, 60s), 0);
    const json delivered =
        json::parse(R"([{"event":"deep-link://new-url","payload":["talvik://plaid/complete"]}])");
    const auto events = [&] { return app.run_async("arguments[0](window.__events)"); };
    EXPECT_TRUE(eventually([&] { return events() == delivered; })) << events().dump();
    EXPECT_TRUE(eventually([&] { return call("window:is_minimized") == json({{"ok", false}}); }));
    EXPECT_TRUE(eventually([&] { return call("window:is_focused") == json({{"ok", true}}); }));
  }

  ASSERT_EQ(install_script(prefix.string(), /*uninstall=*/true), 0);
  const Tree after = tree(home_);
  for (const auto& path : before) EXPECT_TRUE(after.contains(path)) << "removed " << path;
  // What the install added is gone, but for a folder the app has since put its own data in.
  for (const auto& path : added) {
    if (!after.contains(path)) continue;
    const bool holds_other = fs::is_directory(path) && [&] {
      for (const auto& other : after) {
        if (other.starts_with(path + "/") && !added.contains(other)) return true;
      }
      return false;
    }();
    EXPECT_TRUE(holds_other) << "left behind " << path;
  }
}

TEST_F(Install, ReinstallAndUninstallKeepWhatTheUserHad) {
  // A prefix with a blank in it, an applications folder with another entry and its cache, and
  // a settings file with another association.
  const fs::path prefix = home_ / "my apps";
  const fs::path applications = prefix / "share/applications";
  const fs::path mimeapps = home_ / ".config/mimeapps.list";
  write(applications / "other.desktop",
        "[Desktop Entry]\nType=Application\nName=Other\nExec=other %u\n"
        "MimeType=x-scheme-handler/other;\n");
  ASSERT_EQ(run_to_exit({TALVIK_UPDATE_DESKTOP_DATABASE, applications.string()}, 30s), 0);
  write(mimeapps, "[Default Applications]\ntext/html=other.desktop\n");
  const Tree before = tree(home_);
  const std::string cache_before = read(applications / "mimeinfo.cache");

  ASSERT_EQ(install_script(prefix.string()), 0);
  ASSERT_EQ(install_script(prefix.string()), 0) << "a second install replaces the first";
  const fs::path entry = applications / "io.talvik.desktop.desktop";
  EXPECT_NE(read(entry).find("\nExec=\"" + (prefix / "bin/talvik-desktop").string() + "\" %u\n"),
            std::string::npos)
      << read(entry);
  EXPECT_EQ(run_to_exit({TALVIK_DESKTOP_FILE_VALIDATE, entry.string()}, 30s), 0);
  EXPECT_NE(read(applications / "mimeinfo.cache").find("x-scheme-handler/talvik="),
            std::string::npos);
  EXPECT_EQ(read(mimeapps),
            "[Default Applications]\ntext/html=other.desktop\n"
            "x-scheme-handler/talvik=io.talvik.desktop.desktop\n");

  ASSERT_EQ(install_script(prefix.string(), /*uninstall=*/true), 0);
  EXPECT_EQ(tree(home_), before);
  EXPECT_EQ(read(mimeapps), "[Default Applications]\ntext/html=other.desktop\n");
  EXPECT_EQ(read(applications / "mimeinfo.cache"), cache_before);
  EXPECT_NE(install_script(prefix.string(), /*uninstall=*/true), 0)
      << "nothing is installed any more";
}

}  // namespace
}  // namespace talvik::testing
