/*
 * Builds the program's fixed configuration in memory from compiled-in values: window, icons,
 * plugin settings, version and access policy. buildAppContext parses the parts that can be
 * malformed and returns the first error instead of a partly filled context. The plugin settings
 * are kept as JSON by plugin name, and the two functions at the end read them back into typed
 * values, checking their shape as they go.
 */
#include "src/config/app_context.h"

#include "config/capability_data.h"
#include "src/config/permission_manifests.h"

#if !defined(TALVIK_VERSION) || !defined(TALVIK_UPDATE_ENDPOINT) || !defined(TALVIK_UPDATE_PUBKEY)
#error "release settings missing: include src/config/config.cmake from the top CMakeLists"
#endif

namespace talvik::config {
namespace {

constexpr std::string_view kIdentifier = "io.talvik.desktop";
constexpr std::string_view kProductName = "Talvik";
// From the repository's VERSION file, the one place the version is written.
constexpr std::string_view kVersion = TALVIK_VERSION;
constexpr std::string_view kDevUrl = "http://127.0.0.1:4200/";

constexpr std::uint8_t kDefaultWindowIconRgba[] = {
#include "src/config/default_window_icon.inc"
};
// Four bytes for each of 32 by 32 pixels make 4096; icon data of another size stops the build. The
// same dimensions are written again in buildAppContext and must change together with this.
static_assert(sizeof(kDefaultWindowIconRgba) == 32 * 32 * 4);

WindowSpec main_window() {
  WindowSpec w;
  w.label = "main";
  w.url = "index.html";
  w.title = std::string(kProductName);
  w.width = 1280;
  w.height = 800;
  w.min_width = 900;
  w.min_height = 600;
  w.center = true;
  w.title_bar_style = TitleBarStyle::Overlay;
  w.hidden_title = true;
  w.window_effects = WindowEffects{{"sidebar"}, "followsWindowActiveState"};
  w.background_color = platform::Rgba{244, 245, 247, 255};
  return w;
}

std::vector<std::string> bundle_icons() {
  return {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
          "icons/icon.ico"};
}

// The key names here must match the ones updater_settings and deep_link_schemes look up, since
// nothing at compile time ties them together.
PluginSettings plugin_settings() {
  PluginSettings plugins;
  nlohmann::json deep_link = nlohmann::json::object();
  deep_link["desktop"] = nlohmann::json::object();
  // json::array forces a list even for one element, which string_list requires.
  deep_link["desktop"]["schemes"] = nlohmann::json::array({"talvik"});
  plugins.emplace("deep-link", std::move(deep_link));
  nlohmann::json updater = nlohmann::json::object();
  updater["endpoints"] = nlohmann::json::array({TALVIK_UPDATE_ENDPOINT});
  updater["pubkey"] = TALVIK_UPDATE_PUBKEY;
  plugins.emplace("updater", std::move(updater));
  return plugins;
}

// Copies a list of strings out of a JSON object. A missing key, a value that is not a list and an
// element that is not a string are errors; an empty list is accepted.
platform::Result<std::vector<std::string>> string_list(const nlohmann::json& object,
                                                       const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) {
    return platform::fail(std::string("capability: ") + key + " must be a list");
  }
  std::vector<std::string> out;
  for (const auto& item : *it) {
    if (!item.is_string()) {
      return platform::fail(std::string("capability: ") + key + " must hold strings");
    }
    out.push_back(item.get<std::string>());
  }
  return out;
}

platform::Result<platform::Capability> parse_capability(std::string_view text) {
  // The last argument turns off exceptions, so malformed text comes back as a discarded value and
  // is reported as an ordinary error.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    return platform::fail("capability: not a JSON object");
  }
  platform::Capability capability;
  auto windows = string_list(json, "windows");
  if (!windows) return std::unexpected(windows.error());
  auto permissions = string_list(json, "permissions");
  if (!permissions) return std::unexpected(permissions.error());
  const auto local = json.find("local");
  // The type is tested before get<bool>, which would throw on another type. A missing "local" is
  // refused just like false.
  if (local == json.end() || !local->is_boolean() || !local->get<bool>()) {
    // Remote pages are granted nothing; a capability must say it is for the local origin.
    return platform::fail("capability: only local capabilities are supported");
  }
  capability.windows = std::move(*windows);
  capability.permissions = std::move(*permissions);
  capability.origin = platform::OriginKind::Local;
  return capability;
}

// Reads the built-in capability and resolves it against the permission manifests, so an error in
// either surfaces when the context is built.
platform::Result<platform::AccessPolicy> access_policy() {
  auto capability = parse_capability(kDefaultCapabilityJson);
  if (!capability) return std::unexpected(capability.error());
  return platform::resolve_policy(permission_manifests(), {*capability});
}

}  // namespace

platform::Result<AppContext> buildAppContext(const platform::AssetTable& assets) {
  AppContext context;
  auto& config = context.config;
  config.identifier = std::string(kIdentifier);
  config.product_name = std::string(kProductName);
  config.version = std::string(kVersion);
  config.windows = {main_window()};
  // Parsed at run time even though the text is a constant, so a bad edit to it makes the whole
  // context fail.
  auto dev_url = platform::parse_url(kDevUrl);
  if (!dev_url) return std::unexpected(dev_url.error());
  config.dev_url = std::move(*dev_url);
  config.frontend_dist = "../web/dist-desktop";
  config.bundle_icons = bundle_icons();
  config.plugins = plugin_settings();

  // config.version keeps the text while the package holds the parsed form. A version such as "1.2"
  // has too few numbers and fails here.
  auto version = platform::update::Version::parse(kVersion);
  if (!version) return std::unexpected(version.error());
  context.package = {std::string(kProductName), *version, {}, "", "talvik-desktop"};

  auto policy = access_policy();
  if (!policy) return std::unexpected(policy.error());
  context.access_policy = std::move(*policy);

  context.default_window_icon = {
      32, 32, {std::begin(kDefaultWindowIconRgba), std::end(kDefaultWindowIconRgba)}};
  context.assets = assets;
  return context;
}

// Turns the "updater" entry into typed settings. Exactly one endpoint is required, so a second one
// is an error and not a silent fallback.
platform::Result<UpdaterSettings> updater_settings(const PluginSettings& plugins) {
  const auto it = plugins.find("updater");
  if (it == plugins.end() || !it->second.is_object()) return platform::fail("no updater settings");
  const auto& value = it->second;
  const auto endpoints = value.find("endpoints");
  const auto pubkey = value.find("pubkey");
  // The order protects the later tests: each lookup is compared with end() before it is
  // dereferenced, and the size is known to be 1 before front() is called.
  if (endpoints == value.end() || !endpoints->is_array() || endpoints->size() != 1 ||
      !endpoints->front().is_string() || pubkey == value.end() || !pubkey->is_string()) {
    return platform::fail("updater settings need one endpoint and a public key");
  }
  return UpdaterSettings{endpoints->front().get<std::string>(), pubkey->get<std::string>()};
}

platform::Result<std::vector<std::string>> deep_link_schemes(const PluginSettings& plugins) {
  const auto it = plugins.find("deep-link");
  if (it == plugins.end()) return platform::fail("no deep-link settings");
  // On a JSON value that is not an object, find returns end(), so a malformed entry gets the same
  // error as one without "desktop".
  const auto desktop = it->second.find("desktop");
  if (desktop == it->second.end() || !desktop->is_object()) {
    return platform::fail("deep-link settings need a desktop entry");
  }
  return string_list(*desktop, "schemes");
}

}  // namespace talvik::config
