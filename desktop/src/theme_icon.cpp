/*
 * Turns a theme text into one of two embedded PNGs, decodes it and applies it as an icon. The
 * first failing step ends the call, and decoding and the window check come before any icon is set,
 * so a failure in either leaves the icons as they were.
 */
#include "src/theme_icon.h"

#include <vector>

#include "platform/app_icon.h"
#include "platform/tasks.h"
#include "src/lib.h"

namespace talvik::theme_icon {

namespace {
#include "src/theme_icon_pngs.inc"
}  // namespace

Variant variant_for(std::string_view theme) {
  return theme == "dark" ? Variant::Dark : Variant::Light;
}

std::span<const std::uint8_t> png_of(Variant variant) {
  if (variant == Variant::Dark) return kDarkIconPng;
  return kLightIconPng;
}

platform::Result<void> set_theme_icon(const platform::App& app, std::string_view theme) {
  const auto png = png_of(variant_for(theme));
  auto image = platform::decode_image(std::vector<std::uint8_t>(png.begin(), png.end()));
  if (!image) return std::unexpected(image.error());
  if (!app.has_window(kMainWindow)) return platform::fail("no main window");
  if (auto set = app.set_icon(kMainWindow, *image); !set) return set;
  // Off the main thread this step is skipped and the call still succeeds.
  if (platform::on_main_thread()) return platform::set_application_icon(app, *image);
  return {};
}

}  // namespace talvik::theme_icon
