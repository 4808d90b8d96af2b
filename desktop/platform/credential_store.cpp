/*
 * Keeps secrets in the desktop's Secret Service through libsecret's blocking calls, so a caller
 * waits for the store and for any unlock prompt. Reading, writing and clearing all start in
 * find_items, which opens the service, searches by the attributes from address and returns the
 * matches newest first. Reading and replacing use the first match, while clearing walks through
 * them all. Failures travel back as an Error with a text.
 */
#include "platform/credential_store.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <vector>

#include "platform/gobject_ptr.h"
#include "platform/text_format.h"

namespace talvik::platform {

namespace {

using SecretValuePtr = Owned<SecretValue, secret_value_unref>;
using HashTablePtr = Owned<GHashTable, g_hash_table_unref>;

constexpr std::string_view kStoreFailed = "the credential store failed";
constexpr std::string_view kLocked = "the credential store is locked and was not unlocked";

Error store_error(const GErrorOut& err) {
  // The library can fail without giving a text, so a fixed one stands in and the error is not
  // blank.
  const std::string_view text = err.message();
  return Error{std::string(text.empty() ? kStoreFailed : text)};
}

Result<GObjectPtr<SecretService>> open_service() {
  GErrorOut err;
  auto service = GObjectPtr<SecretService>::adopt(
      secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, err.out()));
  if (!service) return std::unexpected(store_error(err));
  return service;
}

// The item's address: the two attributes alone, without a schema name, so an item another
// client stored for the same service and account is the same item.
HashTablePtr address(const std::string& service, const std::string& account) {
  // This table has no destroy functions and copies nothing: it points into the two strings, which
  // must outlive it.
  HashTablePtr attributes(g_hash_table_new(g_str_hash, g_str_equal));
  g_hash_table_insert(attributes.get(), const_cast<char*>("service"),
                      const_cast<char*>(service.c_str()));
  g_hash_table_insert(attributes.get(), const_cast<char*>("account"),
                      const_cast<char*>(account.c_str()));
  return attributes;
}

// The service stays with the items because write needs it to store a new one.
struct Found {
  GObjectPtr<SecretService> service;
  std::vector<GObjectPtr<SecretItem>> items;  // newest first
};

// Every item at the address, unlocking locked ones first (the store may ask the user). An
// item that stays locked, because the unlock was refused or failed, makes every operation
// fail: an empty answer would read as "no token" and a clear would leave the token stored.
Result<Found> find_items(const std::string& service_name, const std::string& account) {
  auto service = open_service();
  if (!service) return std::unexpected(service.error());
  const auto attributes = address(service_name, account);
  GErrorOut err;
  // Without SECRET_SEARCH_ALL the search would return only one match, and clear would miss the
  // others.
  GList* list = secret_service_search_sync(
      service->get(), nullptr, attributes.get(),
      static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), nullptr, err.out());
  // The error is tested, not the list, because a null list is also the normal result when nothing
  // matches.
  if (err) {
    g_list_free_full(list, g_object_unref);
    return std::unexpected(store_error(err));
  }
  Found found{std::move(*service), {}};
  for (GList* node = list; node != nullptr; node = node->next) {
    found.items.push_back(GObjectPtr<SecretItem>::adopt(static_cast<SecretItem*>(node->data)));
  }
  // Each item's reference now belongs to the vector, so only the list nodes are freed; the error
  // path above frees both.
  g_list_free(list);
  // A failed unlock does not make the search itself fail, so each item's state has to be checked.
  for (const auto& item : found.items) {
    if (secret_item_get_locked(item.get())) return fail(std::string(kLocked));
  }
  // Items modified at 100, 300 and 200 end up as 300, 200, 100; equal times keep the order of the
  // search.
  std::ranges::stable_sort(found.items, [](const auto& a, const auto& b) {
    return secret_item_get_modified(a.get()) > secret_item_get_modified(b.get());
  });
  return found;
}

}  // namespace

Result<CredentialEntry> CredentialEntry::make(std::string service, std::string account) {
  if (service.empty() || account.empty()) {
    return fail("a credential needs a service and an account");
  }
  return CredentialEntry(std::move(service), std::move(account));
}

Result<std::optional<std::string>> CredentialEntry::read() const {
  auto found = find_items(service_, account_);
  if (!found) return std::unexpected(found.error());
  // No item is a success holding an empty optional, which callers can tell apart from a failure.
  if (found->items.empty()) return std::optional<std::string>{};
  SecretItem* item = found->items.front().get();
  GErrorOut err;
  // The search did not ask for secrets to be loaded, so the item has none to give until this call.
  if (!secret_item_load_secret_sync(item, nullptr, err.out())) {
    return std::unexpected(store_error(err));
  }
  const SecretValuePtr value(secret_item_get_secret(item));
  if (!value) return fail(std::string(kStoreFailed));
  gsize length = 0;
  const gchar* data = secret_value_get(value.get(), &length);
  // The length is passed because the data may lack a terminating NUL; a NUL inside it also counts
  // as invalid.
  if (!g_utf8_validate_len(data, length, nullptr)) {
    return fail("the stored credential is not valid UTF-8 text");
  }
  // The bytes belong to value, so they are copied before it is released.
  return std::optional<std::string>(std::string(data, length));
}

Result<void> CredentialEntry::write(std::string_view secret) const {
  auto found = find_items(service_, account_);
  if (!found) return std::unexpected(found.error());
  // The explicit size matters: a string_view need not end in NUL.
  const SecretValuePtr value(
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  GErrorOut err;
  // Replacing the data of the item that is there keeps it the one item at the address.
  if (!found->items.empty()) {
    if (!secret_item_set_secret_sync(found->items.front().get(), value.get(), nullptr, err.out())) {
      return std::unexpected(store_error(err));
    }
    return {};
  }
  // Storing under the same attributes that find_items searches by is what lets later calls find
  // the new item.
  const auto attributes = address(service_, account_);
  // The label is only for display, such as "mail (anna)"; lookups do not use it.
  const std::string label = format("{} ({})", service_, account_);
  if (!secret_service_store_sync(found->service.get(), nullptr, attributes.get(),
                                 SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr,
                                 err.out())) {
    return std::unexpected(store_error(err));
  }
  return {};
}

Result<void> CredentialEntry::clear() const {
  auto found = find_items(service_, account_);
  if (!found) return std::unexpected(found.error());
  // With no items the loop is skipped and the call succeeds. The first failed deletion ends it
  // with earlier ones already done; another call searches again and takes up what remains.
  for (const auto& item : found->items) {
    GErrorOut err;
    if (!secret_item_delete_sync(item.get(), nullptr, err.out())) {
      return std::unexpected(store_error(err));
    }
  }
  return {};
}

}  // namespace talvik::platform
