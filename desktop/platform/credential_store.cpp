#include "platform/credential_store.h"

#include <libsecret/secret.h>

#include "platform/gobject_ptr.h"
#include "platform/text_format.h"

namespace talvik::platform {

namespace {

// Our own schema: items are addressed by these two attributes only.
const SecretSchema* schema() {
  static const SecretSchema value = {
      "io.talvik.desktop.Credential",
      SECRET_SCHEMA_NONE,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
  };
  return &value;
}

using SecretValuePtr = Owned<SecretValue, secret_value_unref>;

Error store_error(const GErrorOut& err, std::string_view fallback) {
  const std::string_view text = err.message();
  return Error{std::string(text.empty() ? fallback : text)};
}

}  // namespace

Result<CredentialEntry> CredentialEntry::make(std::string service, std::string account) {
  if (service.empty() || account.empty()) {
    return fail("a credential needs a service and an account");
  }
  return CredentialEntry(std::move(service), std::move(account));
}

Result<std::optional<std::string>> CredentialEntry::read() const {
  GErrorOut err;
  SecretValuePtr value(secret_password_lookup_binary_sync(schema(), nullptr, err.out(), "service",
                                                          service_.c_str(), "account",
                                                          account_.c_str(), nullptr));
  if (err) return std::unexpected(store_error(err, "the credential store failed"));
  if (!value) return std::optional<std::string>{};
  gsize length = 0;
  const gchar* data = secret_value_get(value.get(), &length);
  if (!g_utf8_validate_len(data, length, nullptr)) {
    return fail("the stored credential is not valid UTF-8 text");
  }
  return std::optional<std::string>(std::string(data, length));
}

Result<void> CredentialEntry::write(std::string_view secret) const {
  SecretValuePtr value(
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  const std::string label = format("{} ({})", service_, account_);
  GErrorOut err;
  // The Secret Service replaces an item with the same attributes, so a write never adds a
  // second one.
  const gboolean stored = secret_password_store_binary_sync(
      schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, err.out(),
      "service", service_.c_str(), "account", account_.c_str(), nullptr);
  if (!stored || err) return std::unexpected(store_error(err, "the credential store failed"));
  return {};
}

Result<void> CredentialEntry::clear() const {
  GErrorOut err;
  // FALSE without an error means there was nothing to delete.
  secret_password_clear_sync(schema(), nullptr, err.out(), "service", service_.c_str(), "account",
                             account_.c_str(), nullptr);
  if (err) return std::unexpected(store_error(err, "the credential store failed"));
  return {};
}

}  // namespace talvik::platform
