/*
 * Picks one of two background colours from the main window's current theme and applies it to the
 * window, then to its web view, stopping at the first failure.
 */
#include "src/window_chrome.h"

#include "src/lib.h"

namespace talvik::window_chrome {

platform::Rgba background_for(platform::Theme theme) {
  return theme == platform::Theme::Dark ? kDarkBackground : kLightBackground;
}

platform::Result<void> apply(const platform::App& app) {
  auto theme = app.theme(kMainWindow);
  if (!theme) return std::unexpected(theme.error());
  const auto color = background_for(*theme);
  if (auto set = app.set_background_color(kMainWindow, color); !set) return set;
  return app.set_webview_background_color(kMainWindow, color);
}

}  // namespace talvik::window_chrome
