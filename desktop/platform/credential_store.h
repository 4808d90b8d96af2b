#pragma once

// The desktop's credential store (the Secret Service on Linux): one secret per
// (service, account) pair, found by those two attributes whichever client stored it. Every
// call looks the item up afresh; nothing is cached. A locked item is unlocked first (the
// store may ask the user); when it stays locked, every call fails with a text.

#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace talvik::platform {

class CredentialEntry {
 public:
  // Refuses an empty service or account: the store could not address the item.
  [[nodiscard]] static Result<CredentialEntry> make(std::string service, std::string account);

  // The secret's bytes when the item exists, none when it does not. Data that is not valid
  // UTF-8 is an error and the item stays.
  [[nodiscard]] Result<std::optional<std::string>> read() const;
  // Creates the item or replaces its data; the store never holds two items for one entry.
  [[nodiscard]] Result<void> write(std::string_view secret) const;
  // Deletes the item; a missing item counts as success.
  [[nodiscard]] Result<void> clear() const;

  [[nodiscard]] const std::string& service() const { return service_; }
  [[nodiscard]] const std::string& account() const { return account_; }

 private:
  CredentialEntry(std::string service, std::string account)
      : service_(std::move(service)), account_(std::move(account)) {}
  std::string service_;
  std::string account_;
};

}  // namespace talvik::platform
