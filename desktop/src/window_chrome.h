#pragma once

// Colours the main window and its web view for the theme the window has at launch, so no
// flash of the wrong colour shows before the page paints. Set once; never changed later.

#include "platform/app.h"

namespace talvik::window_chrome {

inline constexpr platform::Rgba kDarkBackground{11, 13, 18, 255};      // #0B0D12
inline constexpr platform::Rgba kLightBackground{244, 245, 247, 255};  // #F4F5F7

[[nodiscard]] platform::Rgba background_for(platform::Theme theme);

// Fails with "window not found" without a window "main".
[[nodiscard]] platform::Result<void> apply(const platform::App& app);

}  // namespace talvik::window_chrome
