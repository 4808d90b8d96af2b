#pragma once

// The user's session token in the desktop's credential store, so a signed-in user stays
// signed in across restarts. The token is never logged and never kept between calls.

#include <optional>
#include <string>
#include <string_view>

#include "platform/credential_store.h"
#include "platform/error.h"

namespace talvik::auth_store {

inline constexpr std::string_view kService = "io.talvik.desktop";
inline constexpr std::string_view kAccount = "session";

[[nodiscard]] platform::Result<platform::CredentialEntry> entry();

// The stored token, or none when no item exists.
[[nodiscard]] platform::Result<std::optional<std::string>> read_session_token();
// Stores the token's bytes exactly as given, replacing any earlier token.
[[nodiscard]] platform::Result<void> write_session_token(std::string_view token);
// Removes the token; no stored token counts as success.
[[nodiscard]] platform::Result<void> clear_session_token();

}  // namespace talvik::auth_store
