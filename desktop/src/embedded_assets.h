#pragma once

#include "platform/assets.h"

namespace talvik {

// The interface files embedded at build time from web/dist-desktop (defined in the generated
// embedded_assets.cpp).
[[nodiscard]] const platform::AssetTable& embedded_assets();

}  // namespace talvik
