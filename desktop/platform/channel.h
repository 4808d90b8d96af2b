#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/acl.h"
#include "platform/error.h"

namespace talvik::platform {

// Name of the script-message handler the page posts to.
inline constexpr std::string_view kChannelName = "talvik";

// One call as the page posts it: {key, cmd, args}.
struct ChannelMessage {
  std::string key;
  std::string cmd;
  nlohmann::json args = nlohmann::json::object();
};

// Reads a posted message. A message that is not an object with a string `cmd` cannot be
// answered meaningfully and is refused with a fixed text; a missing `args` counts as {}.
[[nodiscard]] Result<ChannelMessage> parse_channel_message(std::string_view json_text);

// The per-run key: 32 random bytes as 64 lowercase hex digits.
[[nodiscard]] std::string make_run_key();

// The document-start script that hands the key to the top frame, frozen so the page
// cannot swap it.
[[nodiscard]] std::string run_key_script(std::string_view key);

// The script that delivers one event to the page-side binding.
[[nodiscard]] std::string event_script(std::string_view event, const nlohmann::json& payload);

// Where a page's address puts it: local only at the internal origin itself (the same scheme,
// host and port) or at the development server's origin; any other address, and one that does
// not parse, is remote. The path plays no part, however it is written.
[[nodiscard]] OriginKind origin_of(std::string_view address, std::string_view internal_origin,
                                   std::optional<std::string_view> dev_server_origin);

// Whether the shell's events may run in a web view's page: only in a page of the local origin,
// whatever the page has defined. Two addresses tell: the one the view shows, which names a
// navigation's target as soon as it starts, and the one of the document it last committed, which
// is the page still running until that navigation commits. Both must be local.
[[nodiscard]] bool hears_events(std::string_view shown, std::string_view committed,
                                std::string_view internal_origin,
                                std::optional<std::string_view> dev_server_origin);

// Whether a web view showing the app's pages may go to `address` and keep showing them: a page
// of the local origin, an object URL made by one (a file the page saves), or the empty or
// inline document of a frame ("about:blank", "about:srcdoc"; frames are asked about like the
// top frame). Anything else (a dropped file, a web page) would replace the app.
[[nodiscard]] bool keeps_app_pages(std::string_view address, std::string_view internal_origin,
                                   std::optional<std::string_view> dev_server_origin);

enum class CallKind { OwnCommand, PlatformOperation };

struct RoutedCall {
  CallKind kind = CallKind::OwnCommand;
  GrantedAccess access;  // the scopes a platform operation runs with
};

// Decides whether a call may run, in the channel's order: the run key first, then the
// caller's origin for own commands or the access policy for platform operations. The caller
// comes from the calling web view, never from the message.
[[nodiscard]] Result<RoutedCall> route_call(const ChannelMessage& message, std::string_view run_key,
                                            const AccessPolicy& policy, const Caller& caller);

// Argument errors, worded as the page expects them.
[[nodiscard]] Result<std::string> string_arg(std::string_view cmd, const nlohmann::json& args,
                                             std::string_view key);
[[nodiscard]] std::string json_type_name(const nlohmann::json& value);

}  // namespace talvik::platform
