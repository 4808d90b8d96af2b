// The shell's own modules in the real shell under Xvfb: the session token in a real
// keyring, the theme icon, the window background at launch, the application menu, the
// bank-link window, and files the page saves.

#include <curl/curl.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "webdriver.h"

namespace talvik::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class ShellModules : public ::testing::Test {
 protected:
  // Starts the shell; `gtk_settings` goes to the session's GTK settings file first.
  void launch(const std::string& gtk_settings = {}) {
    if (!gtk_settings.empty()) {
      const std::string dir = std::string(std::getenv("XDG_CONFIG_HOME")) + "/gtk-3.0";
      g_mkdir_with_parents(dir.c_str(), 0700);
      std::ofstream(dir + "/settings.ini") << "[Settings]\n" << gtk_settings << "\n";
    }
    driver_.emplace(TALVIK_DESKTOP_BINARY);
    ASSERT_TRUE(driver_->ok()) << driver_->error();
    wait_for_page();
  }

  // Until the page's own start-up script has run and its binding listens for events.
  void wait_for_page() {
    ASSERT_TRUE(eventually(
        [&] {
          return driver_->run_async(
                     "arguments[0](document.documentElement.dataset.platform === 'desktop' &&"
                     " typeof window.__talvikDispatch === 'function')") == json(true);
        },
        60s))
        << "the page never started: no desktop platform mark or event binding";
  }

  void SetUp() override { launch(); }

  json call(const std::string& cmd, const json& args = json::object()) {
    return driver_->run_async(channel_call_script(cmd, args));
  }

  void record_events() {
    driver_->run_async(
        "window.__events = [];"
        "const page = window.__pageDispatch = window.__pageDispatch || window.__talvikDispatch;"
        "window.__talvikDispatch = m => { window.__events.push(m); page && page(m); };"
        "arguments[0](true)");
  }

  // The recorded events, those named `prefix...` only.
  json events(const std::string& prefix) {
    json picked = json::array();
    for (const auto& e : driver_->run_async("arguments[0](window.__events || [])")) {
      if (e["event"].get<std::string>().starts_with(prefix)) picked.push_back(e);
    }
    return picked;
  }

  std::optional<WebDriverSession> driver_;
};

const json kNull = {{"ok", nullptr}};

// ---- session token -------------------------------------------------------------------------

// The shell's address in the keyring: the attributes service and account.
SecretSchema address_schema(const char* name, SecretSchemaFlags flags) {
  return {
      name,
      flags,
      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
  };
}

// Items of the shell's address in the keyring, whatever schema wrote them.
int stored_items() {
  static const SecretSchema any =
      address_schema("io.talvik.desktop.Credential", SECRET_SCHEMA_DONT_MATCH_NAME);
  GError* error = nullptr;
  GList* items = secret_password_search_sync(
      &any, static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), nullptr,
      &error, "service", "io.talvik.desktop", "account", "session", nullptr);
  if (error != nullptr) {
    ADD_FAILURE() << error->message;
    g_error_free(error);
    return -1;
  }
  const int count = static_cast<int>(g_list_length(items));
  g_list_free_full(items, g_object_unref);
  return count;
}

TEST_F(ShellModules, SessionTokenIsWrittenReadReplacedAndClearedInTheKeyring) {
  EXPECT_EQ(call("read_session_token"), kNull);
  EXPECT_EQ(call("clear_session_token"), kNull) << "clearing nothing succeeds";

  EXPECT_EQ(call("write_session_token", {{"token", "first-token"}}), kNull);
  EXPECT_EQ(call("read_session_token"), json({{"ok", "first-token"}}));
  const std::string padded = "  second token \xE2\x9C\x93\t ";
  EXPECT_EQ(call("write_session_token", {{"token", padded}}), kNull);
  EXPECT_EQ(call("read_session_token"), json({{"ok", padded}}));
  EXPECT_EQ(stored_items(), 1);

  EXPECT_EQ(call("clear_session_token"), kNull);
  EXPECT_EQ(call("clear_session_token"), kNull);
  EXPECT_EQ(call("read_session_token"), kNull);
  EXPECT_EQ(stored_items(), 0);
}

TEST_F(ShellModules, SessionTokenSurvivesARestartOfTheShell) {
  EXPECT_EQ(call("write_session_token", {{"token", "kept"}}), kNull);
  driver_.reset();  // the shell ends with its session
  launch();
  EXPECT_EQ(call("read_session_token"), json({{"ok", "kept"}}));
}

// Stores an item at the shell's address as a Secret Service client of the given schema name.
bool store_item(const char* schema_name, const std::string& secret) {
  const SecretSchema schema = address_schema(schema_name, SECRET_SCHEMA_NONE);
  SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()),
                                        "application/octet-stream");
  GError* error = nullptr;
  const bool stored = secret_password_store_binary_sync(
      &schema, SECRET_COLLECTION_DEFAULT, "stored by the test", value, nullptr, &error, "service",
      "io.talvik.desktop", "account", "session", nullptr);
  secret_value_unref(value);
  if (error != nullptr) {
    ADD_FAILURE() << error->message;
    g_error_free(error);
  }
  return stored;
}

TEST_F(ShellModules, ItemOfAnotherClientAtTheSameAddressIsTheOneItem) {
  ASSERT_TRUE(store_item("org.example.OtherClient", "theirs"));
  EXPECT_EQ(call("read_session_token"), json({{"ok", "theirs"}}));
  EXPECT_EQ(call("write_session_token", {{"token", "ours"}}), kNull);
  EXPECT_EQ(stored_items(), 1) << "the write replaced the data of the item that was there";
  EXPECT_EQ(call("read_session_token"), json({{"ok", "ours"}}));
  EXPECT_EQ(call("clear_session_token"), kNull);
  EXPECT_EQ(stored_items(), 0);
}

TEST_F(ShellModules, StoredTokenThatIsNotUtf8IsRefusedAndKept) {
  // Stored as earlier builds of the shell stored their items.
  ASSERT_TRUE(store_item("io.talvik.desktop.Credential", std::string("tok\xFF\xFE") + "en"));
  const auto answer = call("read_session_token");
  ASSERT_TRUE(answer.contains("error")) << answer.dump();
  EXPECT_FALSE(answer["error"].get<std::string>().empty());
  EXPECT_EQ(stored_items(), 1);
}

// While alive, holds the name of the desktop's unlock-prompt service on the session bus
// without serving it, so every unlock prompt is dismissed at once, as a user refusing it.
class RefusedUnlockPrompts {
 public:
  RefusedUnlockPrompts() : bus_(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    guint32 reply = 0;
    if (GVariant* answer = bus_call("RequestName", g_variant_new("(su)", kName, 4u))) {
      g_variant_get(answer, "(u)", &reply);
      g_variant_unref(answer);
    }
    owned_ = reply == 1;  // the primary owner
  }
  ~RefusedUnlockPrompts() {
    if (GVariant* answer = bus_call("ReleaseName", g_variant_new("(s)", kName))) {
      g_variant_unref(answer);
    }
    if (bus_ != nullptr) g_object_unref(bus_);
  }
  RefusedUnlockPrompts(const RefusedUnlockPrompts&) = delete;
  RefusedUnlockPrompts& operator=(const RefusedUnlockPrompts&) = delete;
  [[nodiscard]] bool owned() const { return owned_; }

 private:
  static constexpr const char* kName = "org.gnome.keyring.SystemPrompter";
  GVariant* bus_call(const char* method, GVariant* parameters) {
    if (bus_ == nullptr) return nullptr;
    return g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", method, parameters, nullptr,
                                       G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  }
  GDBusConnection* bus_;
  bool owned_ = false;
};

// Tests of a keyring that may ask to be unlocked: every prompt is refused until the shell has
// ended, so a late call of the page can never leave it waiting on a prompt.
class RefusedPrompts : public ShellModules {
 protected:
  void TearDown() override { driver_.reset(); }
  const RefusedUnlockPrompts refused_;
};

// Locks the keyring's default collection through the Secret Service.
bool lock_default_collection() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  SecretCollection* collection = service == nullptr ? nullptr
                                                    : secret_collection_for_alias_sync(
                                                          service, SECRET_COLLECTION_DEFAULT,
                                                          SECRET_COLLECTION_NONE, nullptr, &error);
  bool locked = false;
  if (collection != nullptr) {
    GList* objects = g_list_append(nullptr, collection);
    locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error) == 1;
    g_list_free(objects);
    g_object_unref(collection);
  }
  if (service != nullptr) g_object_unref(service);
  if (error != nullptr) {
    ADD_FAILURE() << error->message;
    g_error_free(error);
  }
  return locked;
}

TEST_F(RefusedPrompts, LockedKeyringRejectsReadWriteAndClear) {
  ASSERT_TRUE(refused_.owned());
  EXPECT_EQ(call("write_session_token", {{"token", "kept"}}), kNull);
  ASSERT_TRUE(lock_default_collection());
  for (const auto& [cmd, args] : {std::pair{"read_session_token", json::object()},
                                  std::pair{"write_session_token", json{{"token", "new"}}},
                                  std::pair{"clear_session_token", json::object()}}) {
    const auto answer = call(cmd, args);
    ASSERT_TRUE(answer.contains("error")) << cmd << ": " << answer.dump();
    EXPECT_FALSE(answer["error"].get<std::string>().empty()) << cmd;
  }
  EXPECT_EQ(stored_items(), 1) << "the locked item stays";
}

// The process that owns the Secret Service name on the session bus.
std::optional<pid_t> keyring_pid() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    g_clear_error(&error);
    return std::nullopt;
  }
  GVariant* answer = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetConnectionUnixProcessID", g_variant_new("(s)", "org.freedesktop.secrets"),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  g_object_unref(bus);
  if (answer == nullptr) {
    g_clear_error(&error);
    return std::nullopt;
  }
  guint32 pid = 0;
  g_variant_get(answer, "(u)", &pid);
  g_variant_unref(answer);
  return static_cast<pid_t>(pid);
}

TEST_F(RefusedPrompts, KeyringFailureIsAnsweredWithItsTextAndTheShellKeepsRunning) {
  // A daemon the bus may start in place of the one ended below finds the keyring locked, and
  // its unlock prompt is refused.
  ASSERT_TRUE(refused_.owned());
  EXPECT_EQ(call("write_session_token", {{"token", "t"}}), kNull);
  const auto pid = keyring_pid();
  ASSERT_TRUE(pid) << "no keyring daemon in this session";
  // Started for this session by the test harness; ended here by its id.
  ASSERT_EQ(kill(*pid, SIGKILL), 0);
  // Every call now fails with a text.
  const auto answer = call("read_session_token");
  ASSERT_TRUE(answer.contains("error")) << answer.dump();
  EXPECT_FALSE(answer["error"].get<std::string>().empty());
  EXPECT_EQ(call("window:is_maximized"), json({{"ok", false}})) << "the shell still answers";
}

// ---- theme icon and window background ------------------------------------------------------

// The first line the X probe prints for `args` (empty when it printed nothing).
std::string x_probe(const std::string& args) {
  std::string line;
  if (FILE* probe = popen((std::string(TALVIK_X_PROBE) + " " + args).c_str(), "r")) {
    char text[64] = {};
    if (std::fgets(text, sizeof text, probe) != nullptr) line = text;
    if (pclose(probe) != 0) ADD_FAILURE() << "x_probe " << args << " failed";
  } else {
    ADD_FAILURE() << "cannot run x_probe";
  }
  if (line.ends_with('\n')) line.pop_back();
  return line;
}

TEST_F(ShellModules, ThemeIconFollowsTheThemeText) {
  // The two icons' squares tell them apart: only the exact text "dark" selects the dark one.
  constexpr const char* kDarkSquare = "#15181D";
  constexpr const char* kLightSquare = "#F4F5F7";
  const std::pair<const char*, const char*> cases[] = {
      {"dark", kDarkSquare}, {"Dark", kLightSquare}, {"dark", kDarkSquare},   {"dark", kDarkSquare},
      {"", kLightSquare},    {"dark", kDarkSquare},  {"light", kLightSquare},
  };
  for (const auto& [theme, square] : cases) {
    EXPECT_EQ(call("set_theme_icon", {{"theme", theme}}), kNull) << '"' << theme << '"';
    std::string carried;
    EXPECT_TRUE(eventually([&] { return (carried = x_probe("icon Talvik")) == square; }, 5s))
        << '"' << theme << "\" gave an icon of " << carried;
  }
  EXPECT_EQ(
      call("set_theme_icon"),
      json({{"error", "invalid args for command set_theme_icon: missing required key theme"}}));
  EXPECT_EQ(x_probe("icon Talvik"), kLightSquare) << "a refused call changes no icon";
}

class LaunchBackground : public ShellModules,
                         public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
 protected:
  void SetUp() override { launch(GetParam().first); }
};

TEST_P(LaunchBackground, MainWindowTakesTheLaunchThemesColour) {
  // On a blank page nothing covers the web view's own background colour.
  driver_->run_async("location.href = 'about:blank'; arguments[0](true)");
  ASSERT_TRUE(eventually(
      [&] { return driver_->run_async("arguments[0](location.href)") == json("about:blank"); }));
  const auto colour = driver_->run_async(
      "arguments[0]({x: window.screenX + innerWidth / 2, y: window.screenY + innerHeight / 2})");
  ASSERT_TRUE(colour.contains("x")) << colour.dump();
  // The blank page is painted some time after it loaded.
  std::string pixel;
  EXPECT_TRUE(eventually([&] {
    pixel = x_probe("pixel " + std::to_string(colour["x"].get<int>()) + " " +
                    std::to_string(colour["y"].get<int>()));
    return pixel == GetParam().second;
  })) << "the window's middle stayed "
      << pixel;
}

INSTANTIATE_TEST_SUITE_P(
    Themes, LaunchBackground,
    ::testing::Values(std::pair{"gtk-application-prefer-dark-theme=1", "#0B0D12"},
                      std::pair{"gtk-application-prefer-dark-theme=0", "#F4F5F7"}),
    [](const auto& param_info) {
      return std::string(param_info.param.first).ends_with('1') ? "Dark" : "Light";
    });

// ---- application menu ----------------------------------------------------------------------

// Activates an item of the menu through the application's exported actions, as the menu
// bar does.
bool activate_menu_item(const std::string& id) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    g_clear_error(&error);
    return false;
  }
  GVariantBuilder parameter;
  g_variant_builder_init(&parameter, G_VARIANT_TYPE("av"));
  g_variant_builder_add(&parameter, "v", g_variant_new_string(id.c_str()));
  GVariant* answer = g_dbus_connection_call_sync(
      bus, "io.talvik.desktop", "/io/talvik/desktop", "org.gtk.Actions", "Activate",
      g_variant_new("(sava{sv})", "menu-item", &parameter, nullptr), nullptr,
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  g_object_unref(bus);
  if (answer == nullptr) {
    ADD_FAILURE() << error->message;
    g_clear_error(&error);
    return false;
  }
  g_variant_unref(answer);
  return true;
}

TEST_F(ShellModules, MenuItemsSendTheirActionToThePage) {
  // One at a time: the page carries each action out, and may reload while doing so ("reload"
  // itself is therefore left to the unit tests of the payload).
  const std::pair<const char*, const char*> cases[] = {
      {"nav:/transactions", R"({"action":"navigate","to":"/transactions"})"},
      {"nav:/settings/household", R"({"action":"navigate","to":"/settings/household"})"},
      {"toggle-theme", R"({"action":"toggle-theme"})"},
      {"nav:", R"({"action":"navigate","to":""})"},
  };
  for (const auto& [id, payload] : cases) {
    wait_for_page();
    record_events();
    ASSERT_TRUE(activate_menu_item(id)) << id;
    EXPECT_TRUE(eventually([&] { return !events("menu").empty(); })) << id;
    EXPECT_EQ(events("menu"), json::array({{{"event", "menu"}, {"payload", json::parse(payload)}}}))
        << id;
  }
  // Ids without an action send nothing. Activations are answered one by one and their events
  // reach the page in order, so once the last item's event is in, anything the others sent
  // (or a second copy of "nav:/") would already be in before it.
  wait_for_page();
  record_events();
  for (const char* id : {"Reload", "nav", "Toggle-Theme", "nav:/", "nav:/budgets"}) {
    ASSERT_TRUE(activate_menu_item(id)) << id;
  }
  const auto last_arrived = [&] {
    const auto menu = events("menu");
    return !menu.empty() && menu.back()["payload"]["to"] == "/budgets";
  };
  EXPECT_TRUE(eventually(last_arrived));
  EXPECT_EQ(events("menu"), json::parse(R"([
    {"event":"menu","payload":{"action":"navigate","to":"/"}},
    {"event":"menu","payload":{"action":"navigate","to":"/budgets"}}])"));
}

TEST_F(ShellModules, MenuShortcutSendsItsActionToThePage) {
  // The menu bar is drawn above the page, in the full 1280 x 800 window.
  EXPECT_EQ(
      driver_->run_async("arguments[0]([innerWidth, outerHeight, innerHeight < outerHeight])"),
      json::parse("[1280, 800, true]"));
  record_events();
  // Key presses go to the window with the keyboard focus: a busy machine may map and focus
  // the new window late, and a press before that is lost.
  ASSERT_TRUE(eventually([&] {
    return driver_->run_async("arguments[0](document.hasFocus())") == json(true);
  })) << "the window never took the keyboard focus";
  // The pointer and the key presses go to the middle of the window.
  const auto at = driver_->run_async(
      "arguments[0]({x: window.screenX + innerWidth / 2, y: window.screenY + innerHeight / 2})");
  char command[256];
  std::snprintf(command, sizeof command, "%s ctrl+3 %d %d", TALVIK_X_PROBE, at["x"].get<int>(),
                at["y"].get<int>());
  ASSERT_EQ(std::system(command), 0);
  EXPECT_TRUE(eventually([&] { return !events("menu").empty(); }));
  EXPECT_EQ(events("menu"), json::parse(R"([
    {"event":"menu","payload":{"action":"navigate","to":"/transactions"}}])"));
}

// ---- bank-link window ----------------------------------------------------------------------

// The loopback pages of link_pages.js, started for one test and ended with it.
class LinkPages {
 public:
  LinkPages() {
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0) {
      ADD_FAILURE() << "cannot make pipes for the loopback pages";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(in[0], STDIN_FILENO);
      close(out[0]);
      close(in[1]);
      execl(TALVIK_NODE, TALVIK_NODE, TALVIK_LINK_PAGES, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    close(in[0]);
    stdin_ = in[1];
    char line[16] = {};
    if (read(out[0], line, sizeof line - 1) > 0) port_ = std::atoi(line);
    close(out[0]);
    if (port_ <= 0) ADD_FAILURE() << "the loopback pages did not start (" << TALVIK_NODE << ")";
  }
  ~LinkPages() {
    if (stdin_ >= 0) close(stdin_);  // the server ends when its input does
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  LinkPages(const LinkPages&) = delete;
  LinkPages& operator=(const LinkPages&) = delete;

  [[nodiscard]] std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Every path (with query) asked for so far.
  [[nodiscard]] json hits() const {
    const auto body = get("/hits");
    return body ? json::parse(*body, nullptr, false) : json::array();
  }

  // Lets the /listen page report what it has heard.
  void go() const { EXPECT_TRUE(get("/go")) << "the loopback pages did not answer /go"; }

  [[nodiscard]] bool was_asked_for(const std::string& prefix) const {
    for (const auto& hit : hits()) {
      if (hit.get<std::string>().starts_with(prefix)) return true;
    }
    return false;
  }

 private:
  [[nodiscard]] std::optional<std::string> get(const std::string& path) const {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url(path).c_str());
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* out) {
          static_cast<std::string*>(out)->append(data, size * n);
          return size * n;
        });
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
    return body;
  }

  pid_t pid_ = -1;
  int stdin_ = -1;
  int port_ = 0;
};

const json kComplete = {{"event", "plaid-link-complete"}, {"payload", nullptr}};
const json kClosed = {{"event", "plaid-link-closed"}, {"payload", nullptr}};

TEST_F(ShellModules, FinishedLinkFlowSendsCompleteThenClosed) {
  LinkPages pages;
  record_events();
  EXPECT_EQ(call("close_link_window"), kNull) << "nothing to close";
  EXPECT_EQ(call("open_link_window", {{"url", pages.url("/finish")}}), kNull);
  EXPECT_TRUE(eventually([&] { return events("plaid-").size() >= 2; }));
  EXPECT_EQ(events("plaid-"), json::array({kComplete, kClosed}));
  EXPECT_TRUE(pages.was_asked_for("/finish"));
  EXPECT_FALSE(pages.was_asked_for("/plaid/complete")) << "the finish address never loads";
}

TEST_F(ShellModules, SecondLinkWindowReplacesTheFirst) {
  LinkPages pages;
  record_events();
  EXPECT_EQ(call("open_link_window", {{"url", pages.url("/stay?first")}}), kNull);
  ASSERT_TRUE(eventually([&] { return pages.was_asked_for("/stay?first"); }));
  EXPECT_EQ(call("open_link_window", {{"url", pages.url("/stay?second")}}), kNull);
  EXPECT_TRUE(eventually([&] { return pages.was_asked_for("/stay?second"); }));
  EXPECT_EQ(events("plaid-"), json::array({kClosed})) << "the first window went";
  EXPECT_EQ(call("close_link_window"), kNull);
  EXPECT_TRUE(eventually([&] { return events("plaid-").size() >= 2; }));
  EXPECT_EQ(events("plaid-"), json::array({kClosed, kClosed}));
}

TEST_F(ShellModules, LinkWindowOpensOnlyWebAddressesAndItsPageIsRefusedCommands) {
  LinkPages pages;
  EXPECT_EQ(call("open_link_window", {{"url", "file:///etc/passwd"}}),
            json({{"error", "the bank-link window opens only https addresses"}}));
  EXPECT_EQ(call("open_link_window", {{"url", "127.0.0.1/call"}}),
            json({{"error", "relative URL without a base"}}));
  EXPECT_EQ(call("open_link_window", {{"url", pages.url("/call")}}), kNull);
  EXPECT_TRUE(eventually([&] { return pages.was_asked_for("/report"); }));
  EXPECT_TRUE(
      pages.was_asked_for("/report?text=Command%20read_session_token%20not%20allowed%20by%20ACL"))
      << pages.hits().dump();
  EXPECT_EQ(call("close_link_window"), kNull);
}

// The provider's page defines the page-side dispatch function, yet hears nothing: neither an
// event sent to every window nor one sent to its own window. The app's page hears the first.
TEST_F(ShellModules, EventsReachOnlyPagesOfTheInternalOrigin) {
  LinkPages pages;
  record_events();
  EXPECT_EQ(call("open_link_window", {{"url", pages.url("/listen")}}), kNull);
  ASSERT_TRUE(eventually([&] { return pages.was_asked_for("/wait"); }))
      << "the provider's page never started listening";
  const json to_all = {{"event", "probe-all"}, {"payload", {{"version", "9.9.9"}}}};
  EXPECT_EQ(call("event:emit", to_all), kNull);
  EXPECT_EQ(call("event:emit_to", {{"target", "plaid-link"}, {"event", "probe-link"}}), kNull);
  EXPECT_TRUE(eventually([&] { return !events("probe").empty(); }));
  EXPECT_EQ(events("probe"),
            json::array({{{"event", "probe-all"}, {"payload", to_all["payload"]}}}));
  // Both events were on their way to the provider's page before its refused call; its report
  // comes after that call's answer.
  pages.go();
  EXPECT_TRUE(eventually([&] { return pages.was_asked_for("/report"); }));
  EXPECT_TRUE(pages.was_asked_for("/report?heard=%5B%5D")) << pages.hits().dump();
  EXPECT_EQ(call("close_link_window"), kNull);
}

// ---- saved files ---------------------------------------------------------------------------

std::optional<std::string> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SavedFiles : public ShellModules {
 protected:
  // Nothing is launched until the test has set up the session's folders.
  void SetUp() override {}

  // Saves `bytes` from the main window's page as the interface does: an object URL behind a
  // download link, released as soon as the link was clicked.
  void save(const std::string& name, const std::string& bytes) {
    json codes = json::array();
    for (const char c : bytes) codes.push_back(static_cast<unsigned char>(c));
    driver_->run_async(
        "const done = arguments[0];"
        "const url = URL.createObjectURL(new Blob([new Uint8Array(" +
        codes.dump() +
        ")], {type: 'application/octet-stream'}));"
        "const link = document.createElement('a');"
        "link.href = url; link.download = " +
        json(name).dump() +
        ";"
        "document.body.append(link); link.click(); link.remove();"
        "URL.revokeObjectURL(url); done(true);");
  }

  // Saves `count` files of `size` bytes under the one `name`, all from one script, so the
  // downloads run side by side. File i is the byte 'a' + i repeated. Each link is clicked in a
  // frame of its own: a second navigation of one frame would cancel the first one's download.
  void save_at_once(const std::string& name, int count, int size) {
    driver_->run_async(
        "const done = arguments[0];"
        "for (let i = 0; i < " +
        std::to_string(count) +
        "; i++) {"
        "  const frame = document.createElement('iframe');"
        "  document.body.append(frame);"
        "  const bytes = new Uint8Array(" +
        std::to_string(size) +
        ").fill(97 + i);"
        "  const url = URL.createObjectURL(new Blob([bytes]));"
        "  const link = frame.contentDocument.createElement('a');"
        "  link.href = url; link.download = " +
        json(name).dump() +
        ";"
        "  frame.contentDocument.body.append(link); link.click();"
        "}"
        "done(true);");
  }

  // Waits until `path` holds exactly `bytes`.
  static void expect_file(const std::filesystem::path& path, const std::string& bytes) {
    EXPECT_TRUE(eventually([&] { return file_bytes(path) == bytes; }, 15s))
        << path << " holds " << file_bytes(path).value_or("(nothing)");
  }

  static std::filesystem::path home() { return std::getenv("HOME"); }

  // The folder's entries with their sizes, to show what landed where.
  static std::string listing(const std::filesystem::path& folder) {
    std::string text;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      text += entry.path().filename().string() + " (" +
              std::to_string(entry.is_regular_file() ? entry.file_size() : 0) + " bytes)\n";
    }
    return text.empty() ? "(empty folder)" : text;
  }
};

TEST_F(SavedFiles, LandInTheDownloadFolderUnderTheirNamesAndNeverOverwrite) {
  // The session's XDG download folder, not made yet: the shell makes it.
  const auto folder = home() / "Saved files";
  std::ofstream(std::string(std::getenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs")
      << "XDG_DOWNLOAD_DIR=\"$HOME/Saved files\"\n";
  launch();

  const std::string first("%PDF-1.4\n\xE2\x80\x94 first\x00\xFF\r\n", 22);
  save("talvik-september-2026.pdf", first);
  expect_file(folder / "talvik-september-2026.pdf", first);

  // The same name again gets a free name; the first file stays as it was.
  const std::string second =
      "\xEF\xBB\xBF"
      "date,amount\r\n2026-09-01,-42.00\r\n";
  save("talvik-september-2026.pdf", second);
  expect_file(folder / "talvik-september-2026 (1).pdf", second);
  save("talvik-september-2026.pdf", "third");
  expect_file(folder / "talvik-september-2026 (2).pdf", "third");
  EXPECT_EQ(file_bytes(folder / "talvik-september-2026.pdf"), first);

  // A name reaching out of the folder stays inside it.
  save("../../escape.csv", "kept inside");
  EXPECT_TRUE(eventually(
      [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
          if (entry.path().filename().string().find("escape.csv") != std::string::npos) return true;
        }
        return false;
      },
      15s));
  EXPECT_FALSE(std::filesystem::exists(home() / "escape.csv"));
  EXPECT_FALSE(std::filesystem::exists(home().parent_path() / "escape.csv"));
}

TEST_F(SavedFiles, GoToDownloadsInTheHomeFolderWithoutAnXdgFolder) {
  launch();
  save("transactions.csv", "a,b\r\n");
  expect_file(home() / "Downloads" / "transactions.csv", "a,b\r\n");
}

TEST_F(SavedFiles, OfOneNameAtOnceAreEachKeptWholeUnderTheirOwnNames) {
  launch();
  const auto folder = home() / "Downloads";
  constexpr int kSize = 4 * 1024 * 1024;
  save_at_once("report.pdf", 3, kSize);
  // Each file whole under a name of its own, whichever download took which name.
  const auto all_kept = [&] {
    std::set<std::string> kept;
    for (const auto* name : {"report.pdf", "report (1).pdf", "report (2).pdf"}) {
      const auto bytes = file_bytes(folder / name);
      if (!bytes || bytes->size() != kSize ||
          bytes->find_first_not_of(bytes->front()) != std::string::npos) {
        return false;
      }
      kept.insert(bytes->substr(0, 1));
    }
    return kept == std::set<std::string>{"a", "b", "c"};
  };
  EXPECT_TRUE(eventually(all_kept, 30s)) << listing(folder);
}

TEST_F(SavedFiles, PassByALinkOfTheirNameWithoutFollowingIt) {
  const auto folder = home() / "Downloads";
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(home() / "elsewhere.csv", folder / "transactions.csv");
  launch();
  save("transactions.csv", "a,b\r\n");
  expect_file(folder / "transactions (1).csv", "a,b\r\n");
  EXPECT_EQ(std::filesystem::read_symlink(folder / "transactions.csv"), home() / "elsewhere.csv");
  EXPECT_FALSE(std::filesystem::exists(home() / "elsewhere.csv"));
}

TEST_F(SavedFiles, WithNamesTooLongForTheFileSystemAreShortenedAndKept) {
  launch();
  const auto folder = home() / "Downloads";
  std::string cjk;
  for (int i = 0; i < 90; ++i) cjk += "\xE6\x9C\x88";  // 270 bytes
  save(std::string(300, 'a') + ".csv", "ascii");
  expect_file(folder / (std::string(251, 'a') + ".csv"), "ascii");
  save(cjk + ".pdf", "cjk");
  expect_file(folder / (cjk.substr(0, 249) + ".pdf"), "cjk");
  save(cjk + ".pdf", "cjk again");
  expect_file(folder / (cjk.substr(0, 246) + " (1).pdf"), "cjk again");
}

// A desktop's notification server of the test's own on the session bus: it records the
// title and body of each notification it is asked to show.
class NotificationServer {
 public:
  NotificationServer() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    thread_ = std::thread([this] { serve(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_; });
  }
  ~NotificationServer() {
    g_main_context_invoke(
        context_,
        [](gpointer loop) {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  [[nodiscard]] std::string error() const {
    std::lock_guard lock(mutex_);
    return error_;
  }
  // "title | body" of each notification shown so far.
  [[nodiscard]] std::vector<std::string> shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  static constexpr const char* kInterface =
      "<node><interface name='org.freedesktop.Notifications'>"
      "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
      "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
      "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/>"
      "<arg type='i' direction='in'/><arg type='u' direction='out'/></method>"
      "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
      "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
      "<method name='GetServerInformation'><arg type='s' direction='out'/>"
      "<arg type='s' direction='out'/><arg type='s' direction='out'/>"
      "<arg type='s' direction='out'/></method>"
      "</interface></node>";

  static void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                      const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                      gpointer data) {
    auto* self = static_cast<NotificationServer*>(data);
    const std::string name = method;
    if (name == "Notify") {
      const gchar* title = nullptr;
      const gchar* body = nullptr;
      g_variant_get_child(parameters, 3, "&s", &title);
      g_variant_get_child(parameters, 4, "&s", &body);
      {
        std::lock_guard lock(self->mutex_);
        self->shown_.push_back(std::string(title) + " | " + body);
      }
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1U));
    } else if (name == "GetCapabilities") {
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", nullptr));
    } else if (name == "GetServerInformation") {
      g_dbus_method_invocation_return_value(invocation,
                                            g_variant_new("(ssss)", "test", "talvik", "1", "1.2"));
    } else {
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }

  void fail(GError* error) {
    std::lock_guard lock(mutex_);
    error_ = error != nullptr ? error->message : "no reply";
    if (error != nullptr) g_error_free(error);
  }

  void serve() {
    g_main_context_push_thread_default(context_);
    GError* error = nullptr;
    GDBusConnection* connection = nullptr;
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, &error);
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (address != nullptr) {
      connection = g_dbus_connection_new_for_address_sync(
          address,
          static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, &error);
      g_free(address);
    }
    static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
    if (connection != nullptr && info != nullptr &&
        g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                          info->interfaces[0], &vtable, this, nullptr,
                                          &error) != 0) {
      // 4: do not queue; 1 in the reply: the name is ours.
      GVariant* reply = g_dbus_connection_call_sync(
          connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4U),
          G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
      guint32 owner = 0;
      if (reply != nullptr) {
        g_variant_get(reply, "(u)", &owner);
        g_variant_unref(reply);
      }
      if (owner != 1) fail(error);
    } else {
      fail(error);
    }
    {
      std::lock_guard lock(mutex_);
      ready_ = true;
    }
    changed_.notify_all();
    g_main_loop_run(loop_);
    if (connection != nullptr) g_object_unref(connection);
    if (info != nullptr) g_dbus_node_info_unref(info);
    g_main_context_pop_thread_default(context_);
  }

  GMainContext* context_;
  GMainLoop* loop_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  std::string error_;
  std::vector<std::string> shown_;
};

TEST_F(SavedFiles, ThatCannotBeSavedAreNamedInADesktopNotificationWithTheReason) {
  NotificationServer notifications;
  ASSERT_EQ(notifications.error(), "");
  // The download folder would be inside a plain file.
  std::ofstream(home() / "plain file") << "not a folder";
  std::ofstream(std::string(std::getenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs")
      << "XDG_DOWNLOAD_DIR=\"$HOME/plain file/Downloads\"\n";
  launch();
  save("report.pdf", "%PDF");
  const std::string expected =
      "Download failed | report.pdf was not saved: cannot make the folder " +
      (home() / "plain file" / "Downloads").string() + ": Not a directory";
  EXPECT_TRUE(eventually(
      [&] {
        const auto shown = notifications.shown();
        return std::find(shown.begin(), shown.end(), expected) != shown.end();
      },
      15s))
      << ::testing::PrintToString(notifications.shown());
}

}  // namespace
}  // namespace talvik::testing
