/*
 * Turns the JSON update manifest into a Release in two steps. parse_manifest reads the fields
 * common to all platforms; select_platform parses the same text again and adds the fields of one
 * platform's entry. A caller can therefore look at the version before it matters whether a package
 * for its platform exists. Malformed JSON and wrongly typed fields come back as error results
 * instead of exceptions.
 */
#include "platform/update/manifest.h"

#include <nlohmann/json.hpp>
#include <string>

namespace talvik::platform::update {
namespace {

Result<nlohmann::json> parse_object(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object either, so
  // the check below covers both bad syntax and a top-level array or number.
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return fail("the update manifest is not a JSON object");
  return json;
}

// An optional text field: missing or null is empty, anything but a string is an error.
Result<std::string> text_field(const nlohmann::json& object, const char* key, bool required) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    // Null counts as missing here, but an empty string passes even for a required field.
    if (required) return fail(std::string("the update manifest has no \"") + key + "\"");
    return std::string();
  }
  if (!it->is_string())
    return fail(std::string("the update manifest's \"") + key + "\" is not text");
  return it->get<std::string>();
}

}  // namespace

Result<Release> parse_manifest(std::string_view json) {
  const auto object = parse_object(json);
  if (!object) return std::unexpected(object.error());
  Release release;
  // Pairs each key with the member it fills; the first bad field ends the whole parse.
  for (auto [key, field, required] :
       {std::tuple{"version", &release.version, true}, std::tuple{"notes", &release.notes, false},
        std::tuple{"pub_date", &release.pub_date, false}}) {
    auto value = text_field(*object, key, required);
    if (!value) return std::unexpected(value.error());
    *field = std::move(*value);
  }
  return release;
}

Result<Release> select_platform(std::string_view json, Release release, std::string_view platform) {
  const auto object = parse_object(json);
  if (!object) return std::unexpected(object.error());
  const auto platforms = object->find("platforms");
  const auto missing = [&] {
    return fail("the update manifest has no package for " + std::string(platform));
  };
  // A "platforms" of the wrong type is treated like an absent one, so "platforms": [] also reports
  // that there is no package.
  if (platforms == object->end() || !platforms->is_object()) return missing();
  const auto entry = platforms->find(std::string(platform));
  if (entry == platforms->end() || !entry->is_object()) return missing();
  for (auto [key, field] :
       {std::pair{"url", &release.url}, std::pair{"signature", &release.signature}}) {
    // Both are required: without the URL there is nothing to fetch, and without the signature
    // nothing to check it against.
    auto value = text_field(*entry, key, true);
    if (!value) return std::unexpected(value.error());
    *field = std::move(*value);
  }
  return release;
}

// Chosen when the program is compiled, so a 32-bit x86 build answers "linux-i686" even on a 64-bit
// system.
std::string_view current_platform() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#elif defined(__i386__)
  return "linux-i686";
#elif defined(__arm__)
  return "linux-armv7";
#else
  return "linux-unknown";
#endif
}

}  // namespace talvik::platform::update
