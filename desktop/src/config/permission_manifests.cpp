/*
 * Builds, for each platform facility, a manifest of the permissions that can be granted for its
 * commands and of those that make up its default set. A constant table holds one row per facility,
 * and a single loop turns each row into a manifest by deriving an allow and a deny identifier from
 * every command name. A row either lists its default permissions by hand or takes in all of its
 * allow permissions through a flag. The opener gets one further permission that carries address
 * patterns instead of a command. Nothing is cached or shared: each call rebuilds the map from the
 * table.
 */
#include "src/config/permission_manifests.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace talvik::config {
namespace {

// One table row. The views point at string literals, which live as long as the program, so rows
// can be copied and returned freely; a view of a temporary string would dangle.
struct ManifestSource {
  std::string_view name;
  // Spelled with underscores. This spelling goes into the permissions unchanged, while only the
  // identifiers get dashes.
  std::vector<std::string_view> commands;
  // Permission identifiers of the default set; empty with all_allowed means every allow- one.
  std::vector<std::string_view> default_set;
  // Adds to default_set rather than replacing it, so a row that sets this and also lists an allow-
  // identifier would carry that identifier twice.
  bool all_allowed = false;
};

// Turns a command name into the tail of a permission identifier: "emit_to" becomes "emit-to", and
// "emit" stays as it is. Two commands in a row that differ only in '_' and '-' would end up with
// the same identifier.
std::string dashed(std::string_view command) {
  std::string out(command);
  std::ranges::replace(out, '_', '-');
  return out;
}

// Rows are filled by position: name, commands, default set, flag. A command added to a row with
// the flag set becomes part of the default at once; in other rows it stays out until its allow-
// identifier is listed too. The "core" row has no commands and only names the default sets of the
// "core:" rows, so a new "core:" row must be entered there to be included.
std::vector<ManifestSource> sources() {
  return {
      {"core",
       {},
       {"core:path:default", "core:event:default", "core:window:default", "core:webview:default",
        "core:app:default", "core:image:default", "core:resources:default", "core:menu:default",
        "core:tray:default"}},
      {"core:app",
       {"app_hide", "app_show", "bundle_type", "default_window_icon", "exit",
        "fetch_data_store_identifiers", "identifier", "name", "register_listener",
        "remove_data_store", "remove_listener", "set_app_theme", "set_dock_visibility",
        "supports_multiple_windows", "framework_version", "version"},
       {"allow-version", "allow-name", "allow-framework-version", "allow-identifier",
        "allow-bundle-type", "allow-register-listener", "allow-remove-listener",
        "allow-supports-multiple-windows"}},
      {"core:event", {"emit", "emit_to", "listen", "unlisten"}, {}, true},
      {"core:image", {"from_bytes", "from_path", "new", "rgba", "size"}, {}, true},
      {"core:menu",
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
        "text"},
       {},
       true},
      {"core:path",
       {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
        "resolve_directory"},
       {},
       true},
      {"core:resources", {"close"}, {"allow-close"}},
      {"core:tray",
       {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
        "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
        "set_title", "set_tooltip", "set_visible"},
       {},
       true},
      {"core:webview",
       {"clear_all_browsing_data", "create_webview", "create_webview_window", "get_all_webviews",
        "internal_toggle_devtools", "print", "reparent", "set_webview_auto_resize",
        "set_webview_background_color", "set_webview_focus", "set_webview_position",
        "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide", "webview_position",
        "webview_show", "webview_size"},
       {"allow-get-all-webviews", "allow-webview-position", "allow-webview-size",
        "allow-internal-toggle-devtools"}},
      {"core:window",
       {"activity_name",
        "available_monitors",
        "center",
        "close",
        "create",
        "current_monitor",
        "cursor_position",
        "destroy",
        "get_all_windows",
        "hide",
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
        "maximize",
        "minimize",
        "monitor_from_point",
        "outer_position",
        "outer_size",
        "primary_monitor",
        "request_user_attention",
        "scale_factor",
        "scene_identifier",
        "set_always_on_bottom",
        "set_always_on_top",
        "set_background_color",
        "set_badge_count",
        "set_badge_label",
        "set_closable",
        "set_content_protected",
        "set_cursor_grab",
        "set_cursor_icon",
        "set_cursor_position",
        "set_cursor_visible",
        "set_decorations",
        "set_effects",
        "set_enabled",
        "set_focus",
        "set_focusable",
        "set_fullscreen",
        "set_fullscreen_on_monitor",
        "set_icon",
        "set_ignore_cursor_events",
        "set_max_size",
        "set_maximizable",
        "set_min_size",
        "set_minimizable",
        "set_overlay_icon",
        "set_position",
        "set_progress_bar",
        "set_resizable",
        "set_shadow",
        "set_simple_fullscreen",
        "set_size",
        "set_size_constraints",
        "set_skip_taskbar",
        "set_theme",
        "set_title",
        "set_title_bar_style",
        "set_visible_on_all_workspaces",
        "show",
        "start_dragging",
        "start_resize_dragging",
        "theme",
        "title",
        "toggle_maximize",
        "unmaximize",
        "unminimize"},
       // Read-only queries, plus the double-click maximise of a drag region.
       {"allow-get-all-windows",    "allow-scale-factor",
        "allow-inner-position",     "allow-outer-position",
        "allow-inner-size",         "allow-outer-size",
        "allow-is-fullscreen",      "allow-is-minimized",
        "allow-is-maximized",       "allow-is-focused",
        "allow-is-decorated",       "allow-is-resizable",
        "allow-is-maximizable",     "allow-is-minimizable",
        "allow-is-closable",        "allow-is-visible",
        "allow-is-enabled",         "allow-title",
        "allow-current-monitor",    "allow-primary-monitor",
        "allow-monitor-from-point", "allow-available-monitors",
        "allow-cursor-position",    "allow-theme",
        "allow-is-always-on-top",   "allow-activity-name",
        "allow-scene-identifier",   "allow-internal-toggle-maximize"}},
      {"deep-link",
       {"get_current", "is_registered", "register", "unregister"},
       {"allow-get-current"}},
      {"notification",
       {"batch", "cancel", "check_permissions", "create_channel", "delete_channel", "get_active",
        "get_pending", "is_permission_granted", "list_channels", "notify", "permission_state",
        "register_action_types", "register_listener", "remove_active", "remove_listener",
        "request_permission", "show"},
       {},
       true},
      {"opener",
       {"open_path", "open_url", "reveal_item_in_dir"},
       {"allow-open-url", "allow-reveal-item-in-dir", "allow-default-urls"}},
      {"process", {"exit", "restart"}, {}, true},
      {"updater", {"check", "download", "download_and_install", "install"}, {}, true},
  };
}

// The opener's web and mail addresses; anything else (file:, ftp:, custom schemes) stays closed.
platform::Permission default_urls() {
  platform::Permission p;
  // Must match the identifier in the opener row's default set and the key under which the
  // permission is stored.
  p.identifier = "allow-default-urls";
  for (const auto* url : {"mailto:*", "tel:*", "http://*", "https://*"}) {
    // One scope entry per pattern. No command is attached here, which is why the opener's default
    // set lists allow-open-url next to this permission.
    p.scope.allow.push_back({{"url", url}});
  }
  return p;
}

}  // namespace

std::map<std::string, platform::PermissionManifest> permission_manifests() {
  std::map<std::string, platform::PermissionManifest> manifests;
  // The loop binds directly to the returned vector, which keeps it alive until the last row is
  // done.
  for (const auto& source : sources()) {
    platform::PermissionManifest manifest;
    manifest.name = source.name;
    for (const auto command : source.commands) {
      const std::string allow = "allow-" + dashed(command);
      const std::string deny = "deny-" + dashed(command);
      // The command sits in the second member for allow and in the third for deny. For "emit_to"
      // this stores "allow-emit-to" and "deny-emit-to", both holding "emit_to".
      manifest.permissions[allow] = {allow, {std::string(command)}, {}, {}};
      manifest.permissions[deny] = {deny, {}, {std::string(command)}, {}};
      // Deny permissions are never added here. For "core:event" the result is allow-emit,
      // allow-emit-to, allow-listen and allow-unlisten, in table order.
      if (source.all_allowed) manifest.default_set.push_back(allow);
    }
    // Identifiers are copied without a check that the manifest defines them, so a misspelt one
    // passes through silently. The "core" entries refer to other manifests and would not be found
    // in their own.
    for (const auto id : source.default_set) manifest.default_set.emplace_back(id);
    // This permission comes from no command, so the loop above cannot produce it; without this
    // step the opener's default set would name an identifier its manifest lacks.
    if (source.name == "opener") manifest.permissions["allow-default-urls"] = default_urls();
    // The key is copied from the name before the manifest is moved into the map's pair. If two
    // rows shared a name, emplace would keep the first and drop the second.
    manifests.emplace(manifest.name, std::move(manifest));
  }
  return manifests;
}

}  // namespace talvik::config
