#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/acl.h"
#include "platform/assets.h"
#include "platform/error.h"
#include "platform/image.h"
#include "platform/update/version.h"
#include "platform/url.h"

namespace talvik::config {

// Overlay: the page fills the whole window and draws under the title bar. On Linux the window
// shows no system title bar (client-side decorations with an empty title bar widget, resize
// edges kept) and the page draws its own window buttons.
enum class TitleBarStyle { Visible, Transparent, Overlay };

// macOS window material; no effect on Linux.
struct WindowEffects {
  std::vector<std::string> effects;
  std::string state;
};

// Settings of a window declared at start-up. Defaults are the framework's; the main window's
// values are set by buildAppContext.
struct WindowSpec {
  std::string label;
  std::string url;  // relative: an embedded page of the internal origin
  std::string title;
  double width = 800;
  double height = 600;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  bool center = false;
  TitleBarStyle title_bar_style = TitleBarStyle::Visible;
  bool hidden_title = false;
  std::optional<WindowEffects> window_effects;
  std::optional<platform::Rgba> background_color;
  bool create = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool decorations = true;
  bool shadow = true;
  bool visible = true;
  bool focus = true;
  bool drag_drop = true;
  bool transparent = false;
  bool fullscreen = false;
  bool maximized = false;
  bool always_on_top = false;
};

struct SecuritySettings {
  std::optional<std::string> content_security_policy;  // none: no policy header is sent
  bool isolation = false;                              // the page talks to the channel directly
};

// Facility name -> its JSON settings ("deep-link", "updater").
using PluginSettings = std::map<std::string, nlohmann::json>;

struct ShellConfig {
  std::string identifier;
  std::string product_name;
  std::string version;
  std::vector<WindowSpec> windows;
  SecuritySettings security;
  std::string frontend_dist;
  platform::Url dev_url;
  std::vector<std::string> bundle_icons;
  PluginSettings plugins;
};

struct PackageRecord {
  std::string name;
  platform::update::Version version;
  std::vector<std::string> authors;
  std::string description;
  std::string package_name;
};

struct AppContext {
  ShellConfig config;
  PackageRecord package;
  std::optional<platform::Image> app_icon;   // none
  std::optional<platform::Image> tray_icon;  // none
  platform::Image default_window_icon;
  platform::AccessPolicy access_policy;
  platform::AssetTable assets;
};

// Assembles the built-in configuration. Reads nothing but the handed-in table.
[[nodiscard]] platform::Result<AppContext> buildAppContext(const platform::AssetTable& assets);

// The updater facility's settings, read from PluginSettings.
struct UpdaterSettings {
  std::string endpoint;    // HTTPS URL of the update manifest ("/latest.json")
  std::string public_key;  // Base64 of the two-line Minisign public key text
};
[[nodiscard]] platform::Result<UpdaterSettings> updater_settings(const PluginSettings& plugins);

// The URL schemes the deep-link facility owns (["talvik"]).
[[nodiscard]] platform::Result<std::vector<std::string>> deep_link_schemes(
    const PluginSettings& plugins);

}  // namespace talvik::config
