/*
 * Turns JSON posted by a page into a checked call and builds the scripts that run in the page. A
 * message passes through parse_channel_message, then route_call compares its key with the run key
 * before asking the access policy, and string_arg reads single values out of its args. The
 * questions about page addresses all come down to origin_of. No state is kept here: keys, policy
 * and origins arrive as parameters.
 */
#include "platform/channel.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include "platform/text_format.h"
#include "platform/url.h"

namespace talvik::platform {

Result<ChannelMessage> parse_channel_message(std::string_view json_text) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
  // refuses.
  auto parsed = nlohmann::json::parse(json_text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return fail("malformed command message");
  const auto cmd = parsed.find("cmd");
  if (cmd == parsed.end() || !cmd->is_string()) return fail("malformed command message");
  ChannelMessage message;
  message.cmd = cmd->get<std::string>();
  // A missing or non-string key is not an error here: it stays empty, and same_key then refuses
  // it.
  if (const auto key = parsed.find("key"); key != parsed.end() && key->is_string()) {
    message.key = key->get<std::string>();
  }
  // Args of another type, such as an array, pass through; string_arg later reports their keys as
  // missing.
  if (const auto args = parsed.find("args"); args != parsed.end() && !args->is_null()) {
    message.args = *args;
  }
  return message;
}

namespace {

bool same_origin(const Url& a, std::string_view origin) {
  const auto b = parse_url(origin);
  return b && b->host && a.origin() == b->origin();
}

}  // namespace

OriginKind origin_of(std::string_view address, std::string_view internal_origin,
                     std::optional<std::string_view> dev_server_origin) {
  const auto url = parse_url(address);
  // Without a host there is no origin to compare, so such an address is settled as remote first.
  if (!url || !url->host) return OriginKind::Remote;
  const bool local = same_origin(*url, internal_origin) ||
                     (dev_server_origin && same_origin(*url, *dev_server_origin));
  return local ? OriginKind::Local : OriginKind::Remote;
}

bool hears_events(std::string_view shown, std::string_view committed,
                  std::string_view internal_origin,
                  std::optional<std::string_view> dev_server_origin) {
  return origin_of(shown, internal_origin, dev_server_origin) == OriginKind::Local &&
         origin_of(committed, internal_origin, dev_server_origin) == OriginKind::Local;
}

bool keeps_app_pages(std::string_view address, std::string_view internal_origin,
                     std::optional<std::string_view> dev_server_origin) {
  if (address == "about:blank" || address == "about:srcdoc") return true;
  constexpr std::string_view kObjectUrl = "blob:";
  // An object URL carries its maker's origin after the five characters "blob:", so the rest is
  // judged like a page address.
  if (address.starts_with(kObjectUrl)) address.remove_prefix(kObjectUrl.size());
  return origin_of(address, internal_origin, dev_server_origin) == OriginKind::Local;
}

std::string make_run_key() {
  if (sodium_init() < 0) std::abort();  // no safe key without a working random source
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // 32 bytes give 64 digits, and sodium_bin2hex also writes a terminating NUL, hence 65; the
  // returned string leaves the NUL out.
  std::array<char, 65> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return std::string(hex.data(), 64);
}

std::string run_key_script(std::string_view key) {
  // Doubled braces come out as single ones. The key is inserted unescaped between quotes, which
  // suits hex digits.
  return format(
      "Object.defineProperty(window, '__TALVIK_IPC__', {{value: Object.freeze({{key: '{}'}}), "
      "writable: false, configurable: false, enumerable: false}});",
      key);
}

std::string event_script(std::string_view event, const nlohmann::json& payload) {
  // The event name is serialized with the payload, so quotes in either are escaped. The leading &&
  // makes the script do nothing in a page without the dispatcher.
  const nlohmann::json message = {{"event", event}, {"payload", payload}};
  // U+2028/2029 are valid in JSON but end a line in older script parsers; escape them all.
  return format("window.__talvikDispatch && window.__talvikDispatch({});",
                message.dump(-1, ' ', true));
}

namespace {

bool same_key(std::string_view sent, std::string_view expected) {
  // sodium_memcmp reads the same count from both sides, so the sizes must match first. An empty
  // expected key matches nothing, not even an empty sent one.
  return sent.size() == expected.size() && !expected.empty() &&
         sodium_memcmp(sent.data(), expected.data(), expected.size()) == 0;
}

}  // namespace

Result<RoutedCall> route_call(const ChannelMessage& message, std::string_view run_key,
                              const AccessPolicy& policy, const Caller& caller) {
  if (!same_key(message.key, run_key)) return fail(refusal_text(message.cmd));
  if (!is_platform_operation(message.cmd)) {
    if (auto ok = check_own_command(policy, message.cmd, caller); !ok) {
      return std::unexpected(ok.error());
    }
    // Own commands carry no scopes; only platform operations return what the policy granted.
    return RoutedCall{CallKind::OwnCommand, {}};
  }
  auto granted = check_operation(policy, message.cmd, caller);
  if (!granted) return std::unexpected(granted.error());
  return RoutedCall{CallKind::PlatformOperation, std::move(*granted)};
}

std::string json_type_name(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "number";
    case nlohmann::json::value_t::array:
      return "array";
    case nlohmann::json::value_t::string:
      return "string";
    default:
      return "object";
  }
}

Result<std::string> string_arg(std::string_view cmd, const nlohmann::json& args,
                               std::string_view key) {
  const auto found = args.is_object() ? args.find(std::string(key)) : args.end();
  if (!args.is_object() || found == args.end()) {
    return fail(format("invalid args for command {}: missing required key {}", cmd, key));
  }
  // For example, {"path": 5} asked for "path" fails with "must be a string, found number".
  if (!found->is_string()) {
    return fail(format("invalid args for command {}: key {} must be a string, found {}", cmd, key,
                       json_type_name(*found)));
  }
  return found->get<std::string>();
}

}  // namespace talvik::platform
