#include "src/config/app_context.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "platform/owned.h"

namespace talvik::config {
namespace {

const AppContext& context() {
  static const AppContext c = [] {
    auto built = buildAppContext(platform::AssetTable{});
    EXPECT_TRUE(built.has_value()) << built.error().message;
    return std::move(*built);
  }();
  return c;
}

TEST(AppContext, IdentityAndPackage) {
  const auto& config = context().config;
  EXPECT_EQ(config.identifier, "io.talvik.desktop");
  EXPECT_EQ(config.product_name, "Talvik");
  EXPECT_EQ(config.version, "0.2.0");
  EXPECT_EQ(config.frontend_dist, "../web/dist-desktop");
  EXPECT_EQ(config.bundle_icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                           "icons/128x128@2x.png",
                                                           "icons/icon.icns", "icons/icon.ico"}));
  EXPECT_FALSE(config.security.content_security_policy.has_value());
  EXPECT_FALSE(config.security.isolation);
  EXPECT_EQ(config.dev_url.scheme, "http");
  EXPECT_EQ(config.dev_url.port, 4200);
  EXPECT_EQ(config.dev_url.path, "/");
  EXPECT_EQ(config.dev_url.origin(), "http://127.0.0.1:4200");

  const auto& package = context().package;
  EXPECT_EQ(package.name, "Talvik");
  EXPECT_EQ(package.package_name, "talvik-desktop");
  EXPECT_EQ(std::tie(package.version.major, package.version.minor, package.version.patch),
            std::make_tuple(0u, 2u, 0u));
  EXPECT_TRUE(package.version.pre_release.empty());
  EXPECT_TRUE(package.version.build.empty());
  EXPECT_TRUE(package.authors.empty());
  EXPECT_TRUE(package.description.empty());
  EXPECT_FALSE(context().app_icon.has_value());
  EXPECT_FALSE(context().tray_icon.has_value());
}

TEST(AppContext, MainWindowIsTheOnlyDeclaredWindow) {
  ASSERT_EQ(context().config.windows.size(), 1u);
  const auto& w = context().config.windows.front();
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Talvik");
  EXPECT_EQ(w.width, 1280);
  EXPECT_EQ(w.height, 800);
  EXPECT_EQ(w.min_width, 900);
  EXPECT_EQ(w.min_height, 600);
  EXPECT_FALSE(w.max_width.has_value());
  EXPECT_FALSE(w.max_height.has_value());
  EXPECT_TRUE(w.center);
  EXPECT_EQ(w.title_bar_style, TitleBarStyle::Overlay);
  EXPECT_TRUE(w.hidden_title);
  EXPECT_EQ(w.background_color, (platform::Rgba{244, 245, 247, 255}));
  EXPECT_TRUE(w.create && w.resizable && w.maximizable && w.minimizable && w.closable);
  EXPECT_TRUE(w.decorations && w.visible && w.focus);
  EXPECT_FALSE(w.transparent || w.fullscreen || w.maximized || w.always_on_top);
}

TEST(AppContext, PluginSettings) {
  const auto& plugins = context().config.plugins;
  ASSERT_EQ(plugins.size(), 2u);
  EXPECT_EQ(plugins.at("deep-link").dump(), R"({"desktop":{"schemes":["talvik"]}})");
  EXPECT_EQ(deep_link_schemes(plugins).value(), std::vector<std::string>{"talvik"});

  const auto updater = updater_settings(plugins);
  ASSERT_TRUE(updater.has_value()) << updater.error().message;
  EXPECT_TRUE(updater->endpoint.starts_with("https://"));
  EXPECT_TRUE(updater->endpoint.ends_with("/latest.json"));
  // The key is Base64 of a two-line Minisign public key: a comment, then the key itself.
  gsize length = 0;
  const platform::Owned<guchar, g_free> decoded(
      g_base64_decode(updater->public_key.c_str(), &length));
  const std::string text(reinterpret_cast<const char*>(decoded.get()), length);
  EXPECT_TRUE(text.starts_with("untrusted comment: ")) << text;
  const auto newline = text.find('\n');
  ASSERT_NE(newline, std::string::npos);
  const std::string key_line = text.substr(newline + 1);
  EXPECT_TRUE(key_line.starts_with("RW")) << text;
  // The comment names the key id as Minisign writes it: 16 upper-case hex digits of the id
  // stored (little-endian) after the two signature-algorithm bytes of the key line.
  gsize key_length = 0;
  const platform::Owned<guchar, g_free> key(
      g_base64_decode(key_line.substr(0, key_line.find('\n')).c_str(), &key_length));
  ASSERT_EQ(key_length, 42u);
  std::string key_id;
  for (int i = 9; i >= 2; --i) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", key.get()[i]);
    key_id += hex;
  }
  EXPECT_EQ(text.substr(0, newline), "untrusted comment: minisign public key " + key_id);
}

TEST(AppContext, DefaultWindowIconIsTheMarkOnTheWindowColour) {
  const auto& icon = context().default_window_icon;
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  ASSERT_EQ(icon.rgba.size(), 4096u);
  const auto pixel = [&](std::size_t x, std::size_t y) {
    const auto* p = &icon.rgba[(y * 32 + x) * 4];
    return platform::Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixel(16, 3), (platform::Rgba{244, 245, 247, 255}));  // the light square
  EXPECT_EQ(pixel(0, 0).a, 0);                                    // outside the rounded corner
}

}  // namespace
}  // namespace talvik::config
