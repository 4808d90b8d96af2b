/*
 * Checks which callers may run which commands under the access policy the application really
 * builds, and then the general rules on a small hand-made policy. Most tests share one policy,
 * built on first use, and ask it about a caller made of a window label, an origin kind and an
 * address. Platform operations are matched against grants, own commands have a check of their own,
 * and opening an address takes a second check against the scope that the first one returns. The
 * exact counts and refusal texts are part of what is tested, so a change to the manifests or
 * grants shows up here.
 */
#include "platform/acl.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "src/config/app_context.h"

namespace talvik::platform {
namespace {

// Built once and kept for the whole run, so tests must treat it as read-only; the const reference
// enforces that.
const AccessPolicy& policy() {
  static const AccessPolicy p = [] {
    auto context = config::buildAppContext(AssetTable{});
    EXPECT_TRUE(context.has_value()) << context.error().message;
    return context->access_policy;
  }();
  return p;
}

// The one kind of caller the real grants are meant for; other tests vary its label or origin to
// show that both count.
constexpr Caller kMainLocal{"main", OriginKind::Local, "talvik://localhost/"};

TEST(AccessPolicy, ManifestsDescribeEveryFacility) {
  // These totals change whenever a facility or permission is added or removed, and have to be
  // updated together with the manifests.
  EXPECT_EQ(policy().manifests.size(), 15u);
  const auto permissions =
      std::accumulate(policy().manifests.begin(), policy().manifests.end(), std::size_t{0},
                      [](std::size_t n, const auto& m) { return n + m.second.permissions.size(); });
  EXPECT_EQ(permissions, 391u);
  EXPECT_TRUE(policy().denied.empty());
  EXPECT_TRUE(policy().operation_scopes.empty());
  EXPECT_FALSE(policy().own_commands_included);
  ASSERT_EQ(policy().global_scopes.size(), 1u);
  EXPECT_EQ(policy().global_scopes.at("opener").allow.size(), 4u);
}

TEST(AccessPolicy, GrantsTheMainPageWhatItsBindingCalls) {
  // Every platform operation the page-side binding (web/src/desktop) calls.
  for (const std::string cmd :
       {"window:minimize", "window:toggle_maximize", "window:close", "window:is_maximized",
        "window:set_theme", "window:start_dragging", "window:internal_toggle_maximize",
        "event:listen", "event:unlisten", "deep-link:get_current", "opener:open_url",
        "notification:is_permission_granted", "notification:request_permission",
        "notification:notify"}) {
    EXPECT_TRUE(check_operation(policy(), cmd, kMainLocal).has_value()) << cmd;
  }
  // With the facilities' default sets, 117 operations, each for the local page in "main" only.
  EXPECT_EQ(policy().allowed.size(), 117u);
  // The reverse direction: nothing in the table may be granted more widely than to the local page
  // in "main". The window count is asserted before front() is used, as that needs a non-empty
  // list.
  for (const auto& [cmd, grants] : policy().allowed) {
    EXPECT_TRUE(check_operation(policy(), cmd, kMainLocal).has_value()) << cmd;
    for (const auto& grant : grants) {
      EXPECT_EQ(grant.origin, OriginKind::Local) << cmd;
      ASSERT_EQ(grant.windows.size(), 1u) << cmd;
      EXPECT_EQ(grant.windows.front().text(), "main") << cmd;
    }
  }
}

TEST(AccessPolicy, RefusesEveryProcessAndUpdaterOperation) {
  // The page may neither end nor restart the application, nor drive updates itself.
  std::set<std::string> operations;
  // The operations are gathered from the manifests instead of being listed by hand, so one added
  // later is covered too. The set merges commands that several permissions allow.
  for (const std::string facility : {"process", "updater"}) {
    for (const auto& [id, permission] : policy().manifests.at(facility).permissions) {
      for (const auto& cmd : permission.commands_allow) operations.insert(facility + ":" + cmd);
    }
  }
  // Guards against an empty or wrongly named set, with which the loop below would pass without
  // testing anything.
  EXPECT_TRUE(operations.contains("process:restart") && operations.contains("updater:install"));
  for (const auto& cmd : operations) {
    const auto result = check_operation(policy(), cmd, kMainLocal);
    ASSERT_FALSE(result.has_value()) << cmd;
    EXPECT_EQ(result.error().message, "Command " + cmd + " not allowed by ACL");
  }
}

TEST(AccessPolicy, RefusesWhatIsNotGrantedWithTheFrameworkText) {
  // Names are compared exactly: "window:minimize" is granted, yet a capital letter or a trailing
  // space gets it refused. An unknown facility receives the same text as an operation that exists
  // without a grant.
  for (const std::string cmd :
       {"process:restart", "process:exit", "updater:check", "window:set_title", "window:show",
        "window:create", "app:exit", "deep-link:register", "opener:open_path",
        "webview:create_webview_window", "nosuch:thing", "window:Minimize", "window:minimize "}) {
    const auto result = check_operation(policy(), cmd, kMainLocal);
    ASSERT_FALSE(result.has_value()) << cmd;
    EXPECT_EQ(result.error().message, "Command " + cmd + " not allowed by ACL");
  }
}

TEST(AccessPolicy, OtherWindowsAndRemotePagesGetNothing) {
  // Each caller misses the grants in some way. The second has the right origin but another label,
  // the third the right label but a remote origin, and "main2" shows that "main" is not matched as
  // a prefix.
  const Caller callers[] = {
      {"plaid-link", OriginKind::Remote, "https://cdn.plaid.com/link"},
      {"plaid-link", OriginKind::Local, "talvik://localhost/"},
      {"main", OriginKind::Remote, "https://example.com/"},
      {"main2", OriginKind::Local, "talvik://localhost/"},
      {"", OriginKind::Local, "talvik://localhost/"},
  };
  for (const auto& caller : callers) {
    for (const auto& [cmd, grants] : policy().allowed) {
      EXPECT_FALSE(check_operation(policy(), cmd, caller).has_value())
          << cmd << " from " << caller.window_label;
    }
  }
}

TEST(AccessPolicy, OwnCommandsAreForLocalPagesOnly) {
  // Unlike platform operations, own commands do not depend on the window: a local page in
  // "plaid-link" passes here although it gets no operation above. A remote origin in that same
  // window is refused.
  EXPECT_TRUE(check_own_command(policy(), "read_session_token", kMainLocal).has_value());
  EXPECT_TRUE(check_own_command(policy(), "close_link_window",
                                {"plaid-link", OriginKind::Local, "talvik://localhost/"})
                  .has_value());
  const auto remote = check_own_command(policy(), "read_session_token",
                                        {"plaid-link", OriginKind::Remote, "https://evil.test/"});
  ASSERT_FALSE(remote.has_value());
  EXPECT_EQ(remote.error().message, "Command read_session_token not allowed by ACL");
}

TEST(AccessPolicy, OpenerOpensOnlyWebMailAndPhoneAddresses) {
  // Being allowed to call the operation is only the first step; the address is then held against
  // the scope returned with the grant.
  const auto access = check_operation(policy(), "opener:open_url", kMainLocal);
  ASSERT_TRUE(access.has_value());
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://talvik.app/help", true}, {"http://example.com", true},
      {"mailto:help@talvik.app", true},  {"tel:+15550100", true},
      {"file:///etc/passwd", false},     {"ftp://example.com/file", false},
      {"javascript:alert(1)", false},    {"talvik://plaid/complete", false},
      {"https:example.com", false},      {"", false},
  };
  for (const auto& c : cases) {
    const auto result = check_url_scope(access->global_scope, c.url);
    EXPECT_EQ(result.has_value(), c.allowed) << c.url;
    // Reading the error depends on the actual result too, because EXPECT_EQ does not stop the test
    // when an address was wrongly accepted.
    if (!c.allowed && !result) {
      EXPECT_EQ(result.error().message, std::string("Not allowed to open url ") + c.url);
    }
  }
}

// The generic rules, on a small policy of their own.
TEST(AccessPolicy, DeniedEntriesWinAndWindowPatternsAreGlobs) {
  // A grant names a permission by manifest and key, as in "core:window:allow-close", while the
  // command it covers is checked as "window:close", without the "core:" part.
  PermissionManifest manifest{"core:window", {}, {}};
  manifest.permissions["allow-close"] = {"allow-close", {"close"}, {}, {}};
  manifest.permissions["deny-close"] = {"deny-close", {}, {"close"}, {}};
  manifest.permissions["allow-title"] = {"allow-title", {"title"}, {}, {}};
  // "main" is given both the allowing and the denying permission for close, and the denial wins.
  // The title goes to "doc-*", which matches "doc-7" but not "main", so "main" is refused it.
  auto policy = resolve_policy(
      {{"core:window", manifest}},
      {{{"doc-*"}, OriginKind::Local, {"core:window:allow-title"}},
       {{"main"}, OriginKind::Local, {"core:window:allow-close", "core:window:deny-close"}}});
  ASSERT_TRUE(policy.has_value()) << policy.error().message;
  EXPECT_FALSE(check_operation(*policy, "window:close", {"main", OriginKind::Local, ""}));
  EXPECT_TRUE(check_operation(*policy, "window:title", {"doc-7", OriginKind::Local, ""}));
  EXPECT_FALSE(check_operation(*policy, "window:title", {"main", OriginKind::Local, ""}));

  // A grant that names a permission absent from its manifest makes the whole policy fail to
  // resolve, with the full name in the message, instead of being skipped.
  const auto unknown = resolve_policy({{"core:window", manifest}},
                                      {{{"main"}, OriginKind::Local, {"core:window:allow-fly"}}});
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().message, "unknown permission core:window:allow-fly");
}

}  // namespace
}  // namespace talvik::platform
