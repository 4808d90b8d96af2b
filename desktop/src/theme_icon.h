#pragma once

// Swaps the window icons between the light and the dark variant of the product mark, as the
// interface's theme changes.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/app.h"

namespace talvik::theme_icon {

enum class Variant { Light, Dark };

// Exactly "dark" (byte for byte) selects the dark icon; any other text the light one.
[[nodiscard]] Variant variant_for(std::string_view theme);

// The variant's PNG file, compiled into the program.
[[nodiscard]] std::span<const std::uint8_t> png_of(Variant variant);

// Sets the main window's icon and, on the main thread, every window's (the application
// icon). Fails with "no main window" when the window "main" is gone.
[[nodiscard]] platform::Result<void> set_theme_icon(const platform::App& app,
                                                    std::string_view theme);

}  // namespace talvik::theme_icon
