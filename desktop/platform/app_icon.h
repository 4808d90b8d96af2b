#pragma once

// The application's own icon: the default of every window made later and the icon of every
// window open now (the desktop's equivalent of a Dock icon). UI thread only.

#include "platform/app.h"

namespace talvik::platform {

[[nodiscard]] Result<void> set_application_icon(const App& app, const Image& icon);

}  // namespace talvik::platform
