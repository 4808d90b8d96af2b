/*
 * Covers the decisions made on text that passes between a page and the program. An incoming
 * message is parsed, then routed by its key, the caller's origin and the access policy; an
 * outgoing event becomes a script, and whether a page hears it depends on the addresses it shows
 * and has committed. Further tests decide which addresses an app window may go to and translate
 * menu shortcuts for GTK. The address tests share one development server address, so that the same
 * page can be judged with and without it.
 */
#include "platform/channel.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/menu.h"

namespace talvik::platform {
namespace {

using nlohmann::json;

// As long as a key from make_run_key, so the case with 63 characters fails on length alone and the
// one with other letters on content alone.
const std::string kKey(64, 'a');

// Grants one operation, to local pages in the window labelled main. Nothing else is in the policy,
// which is why process:restart is refused in the table below.
AccessPolicy policy_granting_minimize_to_main() {
  CommandGrant grant;
  grant.origin = OriginKind::Local;
  grant.windows.push_back(*GlobPattern::compile("main"));
  AccessPolicy policy;
  policy.allowed["window:minimize"] = {grant};
  return policy;
}

struct Route {
  const char* what;
  std::string key;
  std::string cmd;
  const char* label;
  OriginKind origin;
  std::optional<CallKind> routed;  // nullopt: refused with the ACL text
};

class RouteCall : public testing::TestWithParam<Route> {};

// Refusals must read the same whatever caused them: a wrong key, a remote page and a window
// without a grant all give "Command window:minimize not allowed by ACL". The text names the
// command but not the reason.
TEST_P(RouteCall, DecidesFromKeyOriginAndPolicy) {
  const auto& c = GetParam();
  const ChannelMessage message{c.key, c.cmd, json::object()};
  const Caller caller{c.label, c.origin, ""};
  const auto routed = route_call(message, kKey, policy_granting_minimize_to_main(), caller);
  if (c.routed) {
    ASSERT_TRUE(routed.has_value()) << c.what << ": " << routed.error().message;
    EXPECT_EQ(routed->kind, *c.routed) << c.what;
  } else {
    ASSERT_FALSE(routed.has_value()) << c.what;
    EXPECT_EQ(routed.error().message, "Command " + c.cmd + " not allowed by ACL") << c.what;
  }
}

// The part before the colon decides the kind of call. window and process are facilities, so
// window:minimize needs a grant that fits the window, and process:restart, which has none, is
// refused. foo, windows and an empty name are not facilities, so those calls pass as own commands
// when the page is local, and it is left to the handler to know the name or not.
INSTANTIATE_TEST_SUITE_P(
    Channel, RouteCall,
    testing::Values(Route{"own command, local", kKey, "read_session_token", "main",
                          OriginKind::Local, CallKind::OwnCommand},
                    Route{"own command from any local window", kKey, "read_session_token",
                          "plaid-link", OriginKind::Local, CallKind::OwnCommand},
                    Route{"unknown own name still reaches the handler", kKey, "nope", "main",
                          OriginKind::Local, CallKind::OwnCommand},
                    Route{"a name of no facility is an own command", kKey, "foo:bar", "main",
                          OriginKind::Local, CallKind::OwnCommand},
                    Route{"a facility's name must match whole", kKey, "windows:minimize", "main",
                          OriginKind::Local, CallKind::OwnCommand},
                    Route{"an empty facility is none", kKey, ":minimize", "main", OriginKind::Local,
                          CallKind::OwnCommand},
                    Route{"a name of no facility from a remote page", kKey, "foo:bar", "main",
                          OriginKind::Remote, std::nullopt},
                    Route{"own command, remote page", kKey, "read_session_token", "main",
                          OriginKind::Remote, std::nullopt},
                    Route{"no key (a foreign sub-frame)", "", "read_session_token", "main",
                          OriginKind::Local, std::nullopt},
                    Route{"wrong key", std::string(64, 'b'), "window:minimize", "main",
                          OriginKind::Local, std::nullopt},
                    Route{"key prefix", kKey.substr(0, 63), "read_session_token", "main",
                          OriginKind::Local, std::nullopt},
                    Route{"granted operation", kKey, "window:minimize", "main", OriginKind::Local,
                          CallKind::PlatformOperation},
                    Route{"operation from another window", kKey, "window:minimize", "plaid-link",
                          OriginKind::Local, std::nullopt},
                    Route{"operation from a remote page", kKey, "window:minimize", "main",
                          OriginKind::Remote, std::nullopt},
                    Route{"operation without a grant", kKey, "process:restart", "main",
                          OriginKind::Local, std::nullopt}));

struct Origin {
  const char* address;
  OriginKind expected;
  // Rows that leave this out are judged with no development server.
  std::optional<std::string_view> dev_server = std::nullopt;
};

class OriginOf : public testing::TestWithParam<Origin> {};

TEST_P(OriginOf, IsLocalOnlyForTheSameSchemeHostAndPort) {
  const auto& c = GetParam();
  EXPECT_EQ(origin_of(c.address, "talvik://localhost", c.dev_server), c.expected) << c.address;
}

constexpr std::string_view kDevServer = "http://127.0.0.1:4200";

INSTANTIATE_TEST_SUITE_P(
    Addresses, OriginOf,
    testing::Values(Origin{"talvik://localhost/", OriginKind::Local},
                    Origin{"talvik://localhost", OriginKind::Local},
                    Origin{"talvik://localhost/accounts?tab=1#top", OriginKind::Local},
                    // Malformed escapes in the path leave the origin as it is.
                    Origin{"talvik://localhost/x%zz", OriginKind::Local},
                    Origin{"talvik://localhost/%", OriginKind::Local},
                    Origin{"talvik://localhost/secret.txt%00", OriginKind::Local},
                    Origin{"talvik://localhost.evil/", OriginKind::Remote},
                    Origin{"talvik://evil.localhost/", OriginKind::Remote},
                    Origin{"talvik://localhost:8080/", OriginKind::Remote},
                    Origin{"http://localhost/", OriginKind::Remote},
                    Origin{"https://localhost/", OriginKind::Remote},
                    Origin{"talvik:localhost", OriginKind::Remote},
                    Origin{"data:text/html,<p>x</p>", OriginKind::Remote},
                    Origin{"about:blank", OriginKind::Remote}, Origin{"", OriginKind::Remote},
                    Origin{"http://127.0.0.1:4200/", OriginKind::Remote},
                    Origin{"http://127.0.0.1:4200/accounts", OriginKind::Local, kDevServer},
                    Origin{"http://127.0.0.1:4201/", OriginKind::Remote, kDevServer},
                    Origin{"https://127.0.0.1:4200/", OriginKind::Remote, kDevServer},
                    Origin{"http://127.0.0.1/", OriginKind::Remote, kDevServer},
                    Origin{"talvik://localhost/", OriginKind::Local, kDevServer}));

// A page hears events only while both the address its view shows and the document it last
// committed are local: a remote page that starts a navigation to the app's origin is still the
// page that runs until that navigation commits.
TEST(HearsEvents, OnlyAPageOfTheLocalOriginWhileItIsShownAndCommitted) {
  // The mixed rows are refused in both directions, and an empty committed address counts as not
  // local. The last two rows differ only in the development server, which alone makes the http
  // address local.
  const struct {
    const char* shown;
    const char* committed;
    bool hears;
    std::optional<std::string_view> dev_server = std::nullopt;
  } cases[] = {
      {"talvik://localhost/accounts", "talvik://localhost/", true},
      {"https://provider.example/link", "https://provider.example/link", false},
      {"talvik://localhost/", "https://provider.example/link", false},
      {"https://provider.example/link", "talvik://localhost/", false},
      {"talvik://localhost/", "", false},
      {"http://127.0.0.1:4200/budgets", "http://127.0.0.1:4200/", true, kDevServer},
      {"http://127.0.0.1:4200/budgets", "http://127.0.0.1:4200/", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hears_events(c.shown, c.committed, "talvik://localhost", c.dev_server), c.hears)
        << c.shown << " / " << c.committed;
  }
}

// Where a window showing the app may go: its own pages, files its pages save and frames' own
// documents; never a dropped file or a web page.
TEST(KeepsAppPages, OnlyTheAppsOwnPagesAndWhatTheyMake) {
  const struct {
    const char* address;
    bool keeps;
    std::optional<std::string_view> dev_server = std::nullopt;
  } cases[] = {
      {"talvik://localhost/", true},
      {"talvik://localhost/transactions?page=2#top", true},
      {"blob:talvik://localhost/5f1c2a9e-0c1d-4b8e-9d57-2f0e8c6b1a7d", true},
      {"about:blank", true},
      {"about:srcdoc", true},
      {"http://127.0.0.1:4200/budgets", true, kDevServer},
      {"talvik://localhost/", true, kDevServer},
      {"blob:http://127.0.0.1:4200/5f1c2a9e", true, kDevServer},
      {"file:///home/user/Downloads/receipt.pdf", false},
      {"file:///home/user/statement.csv", false},
      {"https://bank.example/statement", false},
      {"http://127.0.0.1:4200/budgets", false},
      {"http://127.0.0.1:4201/", false, kDevServer},
      {"blob:https://bank.example/5f1c2a9e", false},
      {"blob:", false},
      {"data:text/html,<p>x</p>", false},
      {"about:blank#x", false},
      {"about:config", false},
      {"talvik://localhost.evil/", false},
      {"talvik://plaid/complete", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // The same address stands in the table with and without a development server, so the message
    // has to tell those rows apart.
    EXPECT_EQ(keeps_app_pages(c.address, "talvik://localhost", c.dev_server), c.keeps)
        << c.address << (c.dev_server ? " (with the development server)" : "");
  }
}

// A missing key becomes an empty string and missing args an empty object, but cmd must be there
// and be a string. A message without a key therefore parses and is refused later, when route_call
// compares the empty key. An argument given as null is kept, not dropped.
TEST(ChannelMessage, ReadsKeyCommandAndArguments) {
  auto m = parse_channel_message(R"({"key":"k","cmd":"window:set_theme","args":{"theme":null}})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->key, "k");
  EXPECT_EQ(m->cmd, "window:set_theme");
  EXPECT_EQ(m->args, json({{"theme", nullptr}}));
  auto bare = parse_channel_message(R"({"cmd":"pending_update"})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->key, "");
  EXPECT_EQ(bare->args, json::object());
  for (const char* bad : {"", "[]", "{\"cmd\":3}", "{\"key\":\"k\"}", "not json"}) {
    EXPECT_FALSE(parse_channel_message(bad)) << bad;
  }
}

TEST(RunKey, Is64LowercaseHexDigitsAndNewEachTime) {
  const auto a = make_run_key();
  // regex_match has to cover the whole string, so a key with extra characters fails as well.
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{64}"))) << a;
  // 64 hex digits are 256 bits, so two random keys will not be equal by chance in practice.
  EXPECT_NE(a, make_run_key());
}

TEST(EventScript, CallsTheBindingWithEventAndPayload) {
  // The && guard makes the script do nothing on a page where the binding is not defined. The final
  // ); is part of the raw string and closes the call opened in the literal before it.
  EXPECT_EQ(event_script("deep-link://new-url", json::array({"talvik://plaid/complete"})),
            "window.__talvikDispatch && window.__talvikDispatch("
            R"({"event":"deep-link://new-url","payload":["talvik://plaid/complete"]});)");
  // A payload cannot break out of the call.
  const auto script = event_script("menu", json("</script>'); alert(1); ('\u2028"));
  // U+2028 is E2 80 A8 in UTF-8. JSON allows it unescaped, but JavaScript before ES2019 takes it
  // as a line end inside a string literal, which would break the script, so the raw bytes must not
  // appear.
  EXPECT_EQ(script.find("\xE2\x80\xA8"), std::string::npos);
}

// Modifiers keep their order and the key comes last under its GTK name: T becomes t, the comma
// sign becomes the word comma, and F4 stays as it is. Since + separates the parts, the plus key
// itself is written Plus.
TEST(Accelerator, TranslatesToGtkNotation) {
  const std::pair<const char*, const char*> cases[] = {
      {"CmdOrCtrl+1", "<Primary>1"}, {"CmdOrCtrl+Shift+T", "<Primary><Shift>t"},
      {"CmdOrCtrl+R", "<Primary>r"}, {"CmdOrCtrl+,", "<Primary>comma"},
      {"Alt+F4", "<Alt>F4"},         {"CmdOrCtrl+Plus", "<Primary>plus"},
  };
  for (const auto& [in, out] : cases) {
    auto converted = gtk_accelerator(in);
    ASSERT_TRUE(converted) << in << ": " << converted.error().message;
    EXPECT_EQ(*converted, out) << in;
  }
  // Empty text, a modifier with no key after it, an unknown modifier and an unknown key name must
  // each give an error instead of a partial shortcut.
  for (const char* bad : {"", "CmdOrCtrl+", "Hyper+K", "CmdOrCtrl+Shift+Tab2"}) {
    EXPECT_FALSE(gtk_accelerator(bad)) << bad;
  }
}

}  // namespace
}  // namespace talvik::platform
