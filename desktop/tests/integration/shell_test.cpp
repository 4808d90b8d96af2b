// The real shell under Xvfb, driven through WebKitWebDriver: start-up, the command channel
// and its checks, single instance and deep links.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "webdriver.h"

namespace talvik::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Starting a page runs the whole interface; a busy machine may take long, a quick one stops
// waiting as soon as it is there.
constexpr auto kStartLimit = 60s;

class Shell : public ::testing::Test {
 protected:
  // The shell started with `args` on its command line.
  explicit Shell(const std::vector<std::string>& args = {})
      : driver_(TALVIK_DESKTOP_BINARY, args) {}

  void SetUp() override {
    ASSERT_TRUE(driver_.ok()) << driver_.error();
    // Wait for the page's own start-up script to have run.
    ASSERT_TRUE(eventually([&] { return page_started(); }, kStartLimit))
        << "the page never started: no desktop platform mark or event binding";
  }

  bool page_started() {
    return driver_.run_async(
               // The page's start-up has run and its binding, which events reach, is loaded.
               "arguments[0](document.documentElement.dataset.platform === 'desktop' &&"
               " typeof window.__talvikDispatch === 'function')") == json(true);
  }

  json call(const std::string& cmd, const json& args = json::object()) {
    return driver_.run_async(channel_call_script(cmd, args));
  }

  // Records every event the shell delivers to the page.
  void record_events() {
    driver_.run_async(
        "window.__events = []; const previous = window.__talvikDispatch;"
        "window.__talvikDispatch = m => { window.__events.push(m); previous && previous(m); };"
        "arguments[0](true)");
  }

  json events() { return driver_.run_async("arguments[0](window.__events || [])"); }

  WebDriverSession driver_;
};

TEST_F(Shell, StartsOnTheInternalOriginAndRunsThePageScript) {
  EXPECT_TRUE(page_started());
  EXPECT_EQ(driver_.url(), json("talvik://localhost/"));
  const auto key = driver_.run_async("arguments[0](window.__TALVIK_IPC__.key)");
  ASSERT_TRUE(key.is_string());
  EXPECT_EQ(key.get<std::string>().size(), 64u);
  // The key cannot be replaced by the page.
  EXPECT_EQ(driver_.run_async("try { window.__TALVIK_IPC__ = {key: 'x'}; } catch (e) {}"
                              "arguments[0](window.__TALVIK_IPC__.key)"),
            key);
}

TEST_F(Shell, ThePageReportsErrorsUnderTheShellsVersion) {
  const auto version = call("app:version");
  ASSERT_TRUE(version.contains("ok") && version["ok"].is_string()) << version.dump();
  const auto release = driver_.run_async(
      "arguments[0](globalThis.SENTRY_RELEASE ? globalThis.SENTRY_RELEASE.id : null)");
  ASSERT_TRUE(release.is_string()) << release.dump();
  // The release is the version, with the commit when the interface was built in a checkout.
  const std::string named = "talvik@" + version["ok"].get<std::string>();
  const auto id = release.get<std::string>();
  EXPECT_TRUE(id == named || id.starts_with(named + "+")) << id << " does not name " << named;
}

TEST_F(Shell, PathsWithMalformedEscapesGetThePageLikeAnyUnknownPath) {
  for (const char* path : {"/x%zz", "/%", "/secret.txt%00"}) {
    driver_.navigate("about:blank");
    driver_.navigate(std::string("talvik://localhost") + path);
    EXPECT_TRUE(eventually([&] { return page_started(); }, kStartLimit)) << path;
    EXPECT_EQ(driver_.run_async("arguments[0](document.title)"), json("Talvik")) << path;
  }
}

TEST_F(Shell, OwnCommandsAnswerThroughTheChannel) {
  // Each test's session has a fresh, unlocked keyring: nothing is stored yet.
  EXPECT_EQ(call("read_session_token"), json({{"ok", nullptr}}));
  EXPECT_EQ(call("write_session_token", {{"token", "t-1"}}), json({{"ok", nullptr}}));
  EXPECT_EQ(call("read_session_token"), json({{"ok", "t-1"}}));
  EXPECT_EQ(call("write_session_token", {{"token", 7}}),
            json({{"error",
                   "invalid args for command write_session_token: key token must be a string, "
                   "found number"}}));
  EXPECT_EQ(call("read_session_token"), json({{"ok", "t-1"}})) << "a refused write stores nothing";
}

TEST_F(Shell, RefusesUnknownCommandsAndOperationsWithoutAGrant) {
  const std::pair<const char*, const char*> refused[] = {
      {"read_session_token ", "command read_session_token  not found"},
      {"Read_Session_Token", "command Read_Session_Token not found"},
      {"foo:bar", "command foo:bar not found"},
      {"process:restart", "Command process:restart not allowed by ACL"},
      {"window:set_title", "Command window:set_title not allowed by ACL"},
      {"updater:check", "Command updater:check not allowed by ACL"},
  };
  for (const auto& [cmd, text] : refused) {
    EXPECT_EQ(call(cmd, {{"title", "Changed"}}), json({{"error", text}})) << cmd;
  }
  EXPECT_EQ(call("window:title"), json({{"ok", "Talvik"}}));
  EXPECT_EQ(call("window:is_maximized"), json({{"ok", false}}));
  EXPECT_EQ(call("opener:open_url", {{"url", "file:///etc/passwd"}}),
            json({{"error", "Not allowed to open url file:///etc/passwd"}}));
}

TEST_F(Shell, GrantedWindowQueriesAnswer) {
  EXPECT_EQ(call("window:get_all_windows"), json({{"ok", {"main"}}}));
  // The session's one screen is 1440 x 900.
  const json screen = {{"width", 1440}, {"height", 900}};
  const auto current = call("window:current_monitor");
  ASSERT_TRUE(current.contains("ok")) << current.dump();
  EXPECT_EQ(current["ok"]["size"], screen);
  EXPECT_EQ(call("window:primary_monitor"), current);
  EXPECT_EQ(call("window:available_monitors"), json({{"ok", {current["ok"]}}}));
  EXPECT_EQ(call("window:monitor_from_point", {{"x", 10}, {"y", 10}}), current);
  EXPECT_EQ(call("window:monitor_from_point", {{"x", -5000}, {"y", 10}}), json({{"ok", nullptr}}));
  for (const char* query : {"window:inner_position", "window:cursor_position"}) {
    const auto at = call(query);
    ASSERT_TRUE(at.contains("ok")) << query << ": " << at.dump();
    EXPECT_TRUE(at["ok"]["x"].is_number() && at["ok"]["y"].is_number()) << query;
  }
}

TEST_F(Shell, RefusesCallsWithoutTheRunKeyAsFromAForeignSubFrame) {
  EXPECT_EQ(driver_.run_async(
                "const done = arguments[0];"
                "window.webkit.messageHandlers.talvik.postMessage({cmd: 'read_session_token',"
                " args: {}}).then(v => done({ok: v}), e => done({error: e.message}));"),
            json({{"error", "Command read_session_token not allowed by ACL"}}));

  // A sub-frame reaches the same handler but never sees the key.
  const auto from_frame = driver_.run_async(
      "const done = arguments[0];"
      "window.addEventListener('message', e => done(e.data));"
      "const frame = document.createElement('iframe');"
      "frame.srcdoc = `<script>"
      "const key = window.__TALVIK_IPC__ ? window.__TALVIK_IPC__.key : undefined;"
      "window.webkit.messageHandlers.talvik.postMessage({key, cmd: 'window:minimize', args: {}})"
      ".then(v => parent.postMessage({key: key || null, ok: v ?? null}, '*'),"
      " e => parent.postMessage({key: key || null, error: e.message}, '*'));"
      "</scr` + `ipt>`;"
      "document.body.appendChild(frame);");
  EXPECT_EQ(from_frame,
            json({{"key", nullptr}, {"error", "Command window:minimize not allowed by ACL"}}));
}

// The main window shows only the app: told to load a page of another origin it stays where it
// is (pages of other origins, which get no key and no commands, are the bank-link window's).
TEST_F(Shell, MainWindowLoadsOnlyTheAppsOwnPages) {
  driver_.run_async("window.__unsaved = 'typed, not saved'; arguments[0](true)");
  driver_.navigate("data:text/html,<title>elsewhere</title>");
  EXPECT_EQ(driver_.url(), json("talvik://localhost/"));
  EXPECT_EQ(driver_.run_async("arguments[0](window.__unsaved)"), json("typed, not saved"));
  EXPECT_EQ(call("read_session_token"), json({{"ok", nullptr}}));
  driver_.navigate("talvik://localhost/accounts");
  EXPECT_TRUE(eventually([&] {
    return driver_.run_async("arguments[0](window.__unsaved === undefined)") == json(true) &&
           page_started();
  })) << "the app's own page did not load";
  EXPECT_EQ(driver_.url(), json("talvik://localhost/accounts"));
}

// Polls a window query until it answers `want` (a window manager carries requests out later).
bool answers(const std::function<json()>& query, const json& want) {
  return eventually([&] { return query() == want; });
}

TEST_F(Shell, SecondLaunchExitsAndBringsTheMainWindowForward) {
  // No argument changes what a second launch does, not even one GLib would read as its own.
  const std::vector<std::string> launches[] = {
      {}, {"--anything"}, {"--help"}, {"--gapplication-service", "receipt.pdf"}};
  for (const auto& args : launches) {
    const std::string named = ::testing::PrintToString(args);
    // The session's window manager really minimises the window, so the second launch has
    // something to undo.
    EXPECT_EQ(call("window:minimize"), json({{"ok", nullptr}})) << named;
    ASSERT_TRUE(answers([&] { return call("window:is_minimized"); }, json({{"ok", true}})))
        << named;
    EXPECT_EQ(call("window:is_focused"), json({{"ok", false}})) << named;
    std::vector<std::string> argv{TALVIK_DESKTOP_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(run_to_exit(argv, kStartLimit), 0) << named;
    // Still the one running instance, its window shown, not minimised and focused.
    EXPECT_TRUE(answers([&] { return call("window:is_minimized"); }, json({{"ok", false}})))
        << named;
    EXPECT_EQ(call("window:is_visible"), json({{"ok", true}})) << named;
    EXPECT_TRUE(answers([&] { return call("window:is_focused"); }, json({{"ok", true}}))) << named;
  }
}

TEST_F(Shell, DeepLinkOpenedWhileRunningReachesThePage) {
  record_events();
  EXPECT_EQ(call("deep-link:get_current"), json({{"ok", nullptr}}));
  EXPECT_EQ(run_to_exit({TALVIK_DESKTOP_BINARY, "--anything", "talvik://plaid/complete", "--help"},
                        kStartLimit),
            0);
  json delivered;
  EXPECT_TRUE(eventually([&] { return !(delivered = events()).empty(); })) << "no event arrived";
  EXPECT_EQ(delivered, json::parse(R"([{"event":"deep-link://new-url",
                                        "payload":["talvik://plaid/complete"]}])"));
  EXPECT_EQ(call("deep-link:get_current"), json({{"ok", {"talvik://plaid/complete"}}}));
}

// A file from the file manager or a link from a browser dropped on the window, where the page
// does not take it, leaves the app's page in place: no file or web page replaces it, and
// nothing is saved instead.
TEST_F(Shell, DroppedFilesAndLinksLeaveTheAppInPlace) {
  const std::filesystem::path home = std::getenv("HOME");
  std::ofstream(home / "receipt.html") << "<title>receipt</title><p>Receipt</p>";
  std::ofstream(home / "statement.zip") << "PK";
  driver_.run_async("window.__unsaved = 'typed, not saved'; arguments[0](true)");
  const std::string dropped[] = {"file://" + (home / "receipt.html").string(),
                                 "file://" + (home / "statement.zip").string(),
                                 "http://127.0.0.1:9/statement"};
  for (const auto& uri : dropped) {
    // The middle of the window, centred on the session's 1440 x 900 screen.
    ASSERT_EQ(run_to_exit({TALVIK_X_DROP, uri, "720", "450"}, kStartLimit), 0) << uri;
    // The web view took the drop before the helper ended; a call of the page made after it
    // reaches the shell only once the shell has decided where the drop may lead.
    EXPECT_EQ(call("window:title"), json({{"ok", "Talvik"}})) << uri;
    EXPECT_EQ(driver_.url(), json("talvik://localhost/")) << uri;
    EXPECT_EQ(driver_.run_async("arguments[0](window.__unsaved)"), json("typed, not saved")) << uri;
  }
  EXPECT_FALSE(std::filesystem::exists(home / "Downloads")) << "a dropped file was saved";
}

// A first launch with options starts as without them; a link among them opens as usual.
class ShellStartedWithOptions : public Shell {
 protected:
  ShellStartedWithOptions()
      : Shell({"--anything", "talvik://plaid/complete", "--help", "--gapplication-service"}) {}
};

TEST_F(ShellStartedWithOptions, StartsAsWithoutThemAndKeepsItsLink) {
  EXPECT_EQ(driver_.url(), json("talvik://localhost/"));
  EXPECT_EQ(call("window:is_visible"), json({{"ok", true}}));
  EXPECT_EQ(call("deep-link:get_current"), json({{"ok", {"talvik://plaid/complete"}}}));
}

}  // namespace
}  // namespace talvik::testing
