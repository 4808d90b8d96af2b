/*
 * Each operation opens the credential entry under the fixed service and account, then makes a
 * single read, write or clear call on it. A failure to open is returned before the entry is
 * touched.
 */
#include "src/auth_store.h"

namespace talvik::auth_store {

platform::Result<platform::CredentialEntry> entry() {
  return platform::CredentialEntry::make(std::string(kService), std::string(kAccount));
}

platform::Result<std::optional<std::string>> read_session_token() {
  auto e = entry();
  if (!e) return std::unexpected(e.error());
  return e->read();
}

platform::Result<void> write_session_token(std::string_view token) {
  auto e = entry();
  if (!e) return std::unexpected(e.error());
  return e->write(token);
}

platform::Result<void> clear_session_token() {
  auto e = entry();
  if (!e) return std::unexpected(e.error());
  return e->clear();
}

}  // namespace talvik::auth_store
