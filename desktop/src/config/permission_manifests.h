#pragma once

#include <map>
#include <string>

#include "platform/acl.h"

namespace talvik::config {

// The platform facilities' own descriptions: every command with its allow-/deny- permission
// pair, and each facility's default set. Keyed by manifest name ("core:window", "opener", ...).
[[nodiscard]] std::map<std::string, platform::PermissionManifest> permission_manifests();

}  // namespace talvik::config
