#include "platform/acl.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "src/config/app_context.h"

namespace talvik::platform {
namespace {

const AccessPolicy& policy() {
  static const AccessPolicy p = [] {
    auto context = config::buildAppContext(AssetTable{});
    EXPECT_TRUE(context.has_value()) << context.error().message;
    return context->access_policy;
  }();
  return p;
}

constexpr Caller kMainLocal{"main", OriginKind::Local, "talvik://localhost/"};

TEST(AccessPolicy, ManifestsDescribeEveryFacility) {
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

TEST(AccessPolicy, GrantsExactlyTheOperationsTheInterfaceNeeds) {
  const std::map<std::string, std::set<std::string>> expected{
      {"app",
       {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
        "supports_multiple_windows", "framework_version", "version"}},
      {"deep-link", {"get_current"}},
      {"event", {"emit", "emit_to", "listen", "unlisten"}},
      {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
      {"menu",
       {"append",
        "create_default",
        "get",
        "insert",
        "is_checked",
        "is_enabled",
        "items",
        "new",
        "popup",
        "prepend",
        "remove",
        "remove_at",
        "set_accelerator",
        "set_as_app_menu",
        "set_as_help_menu_for_nsapp",
        "set_as_window_menu",
        "set_as_windows_menu_for_nsapp",
        "set_checked",
        "set_enabled",
        "set_icon",
        "set_text",
        "text"}},
      {"notification",
       {"batch", "cancel", "check_permissions", "create_channel", "delete_channel", "get_active",
        "get_pending", "is_permission_granted", "list_channels", "notify", "permission_state",
        "register_action_types", "register_listener", "remove_active", "remove_listener",
        "request_permission", "show"}},
      {"opener", {"open_url", "reveal_item_in_dir"}},
      {"path",
       {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
        "resolve_directory"}},
      {"resources", {"close"}},
      {"tray",
       {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
        "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
        "set_title", "set_tooltip", "set_visible"}},
      {"webview",
       {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
      {"window",
       {"activity_name",
        "available_monitors",
        "close",
        "current_monitor",
        "cursor_position",
        "get_all_windows",
        "inner_position",
        "inner_size",
        "internal_toggle_maximize",
        "is_always_on_top",
        "is_closable",
        "is_decorated",
        "is_enabled",
        "is_focused",
        "is_fullscreen",
        "is_maximizable",
        "is_maximized",
        "is_minimizable",
        "is_minimized",
        "is_resizable",
        "is_visible",
        "minimize",
        "monitor_from_point",
        "outer_position",
        "outer_size",
        "primary_monitor",
        "scale_factor",
        "scene_identifier",
        "set_theme",
        "start_dragging",
        "theme",
        "title",
        "toggle_maximize"}},
  };
  std::map<std::string, std::set<std::string>> granted;
  for (const auto& [cmd, grants] : policy().allowed) {
    const auto facility = std::string(facility_of(cmd));
    granted[facility].insert(cmd.substr(facility.size() + 1));
    // One grant each; is_maximized comes from the window default set and explicitly.
    EXPECT_EQ(grants.size(), cmd == "window:is_maximized" ? 2u : 1u) << cmd;
    EXPECT_TRUE(check_operation(policy(), cmd, kMainLocal).has_value()) << cmd;
  }
  EXPECT_EQ(granted, expected);
  EXPECT_EQ(policy().allowed.size(), 117u);
}

TEST(AccessPolicy, RefusesWhatIsNotGrantedWithTheFrameworkText) {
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
    if (!c.allowed && !result) {
      EXPECT_EQ(result.error().message, std::string("Not allowed to open url ") + c.url);
    }
  }
}

// The generic rules, on a small policy of their own.
TEST(AccessPolicy, DeniedEntriesWinAndWindowPatternsAreGlobs) {
  PermissionManifest manifest{"core:window", {}, {}};
  manifest.permissions["allow-close"] = {"allow-close", {"close"}, {}, {}};
  manifest.permissions["deny-close"] = {"deny-close", {}, {"close"}, {}};
  manifest.permissions["allow-title"] = {"allow-title", {"title"}, {}, {}};
  auto policy = resolve_policy(
      {{"core:window", manifest}},
      {{{"doc-*"}, OriginKind::Local, {"core:window:allow-title"}},
       {{"main"}, OriginKind::Local, {"core:window:allow-close", "core:window:deny-close"}}});
  ASSERT_TRUE(policy.has_value()) << policy.error().message;
  EXPECT_FALSE(check_operation(*policy, "window:close", {"main", OriginKind::Local, ""}));
  EXPECT_TRUE(check_operation(*policy, "window:title", {"doc-7", OriginKind::Local, ""}));
  EXPECT_FALSE(check_operation(*policy, "window:title", {"main", OriginKind::Local, ""}));

  const auto unknown = resolve_policy({{"core:window", manifest}},
                                      {{{"main"}, OriginKind::Local, {"core:window:allow-fly"}}});
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().message, "unknown permission core:window:allow-fly");
}

}  // namespace
}  // namespace talvik::platform
