#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/error.h"

namespace talvik::platform {

// Where the calling page comes from: the shell's internal origin, or any other address.
enum class OriginKind { Local, Remote };

// A window-label pattern; "*" matches any run of characters, "?" one character.
class GlobPattern {
 public:
  [[nodiscard]] static Result<GlobPattern> compile(std::string_view pattern);
  [[nodiscard]] bool matches(std::string_view text) const;
  [[nodiscard]] const std::string& text() const { return pattern_; }

 private:
  explicit GlobPattern(std::string pattern) : pattern_(std::move(pattern)) {}
  std::string pattern_;
};

// Allowed and denied values of a scope; each value is a JSON object such as {"url": "https://*"}.
struct Scope {
  std::vector<nlohmann::json> allow;
  std::vector<nlohmann::json> deny;
};

struct Permission {
  std::string identifier;
  std::vector<std::string> commands_allow;
  std::vector<std::string> commands_deny;
  Scope scope;
};

// A facility's description: its permissions and its default set. A default-set entry is
// either a permission of this manifest ("allow-close") or another manifest's default set
// ("core:window:default").
struct PermissionManifest {
  std::string name;
  std::vector<std::string> default_set;
  std::map<std::string, Permission> permissions;
};

struct CommandGrant {
  OriginKind origin = OriginKind::Local;
  // Only for OriginKind::Remote: the address pattern the page's URL must match.
  std::string remote_url_pattern;
  std::vector<GlobPattern> windows;
  std::vector<GlobPattern> webviews;
};

// Operations are keyed as the page names them on the channel: "facility:operation",
// for example "window:minimize" or "deep-link:get_current".
struct AccessPolicy {
  std::map<std::string, PermissionManifest> manifests;
  std::map<std::string, std::vector<CommandGrant>> allowed;
  std::map<std::string, std::vector<CommandGrant>> denied;
  std::map<std::string, Scope> operation_scopes;
  std::map<std::string, Scope> global_scopes;  // keyed by facility
  bool own_commands_included = false;
};

// Who calls: taken from the calling web view, never from what the page says about itself.
struct Caller {
  std::string_view window_label;
  OriginKind origin = OriginKind::Remote;
  std::string_view url;
};

// What a granted operation runs with.
struct GrantedAccess {
  Scope operation_scope;
  Scope global_scope;
};

// "Command {} not allowed by ACL" with the name as the page sent it.
[[nodiscard]] std::string refusal_text(std::string_view cmd);

// True for "facility:operation" names whose facility is one of the platform's (app, event,
// image, menu, path, resources, tray, webview, window, deep-link, notification, opener,
// process, updater); any other name is one of the shell's own commands.
[[nodiscard]] bool is_platform_operation(std::string_view cmd);

// The facility part of "facility:operation" ("" for an own command).
[[nodiscard]] std::string_view facility_of(std::string_view cmd);

// Checks a platform operation: denied entries first, then the grants matching the caller's
// origin kind and window label. Refused with refusal_text(cmd).
[[nodiscard]] Result<GrantedAccess> check_operation(const AccessPolicy& policy,
                                                    std::string_view cmd, const Caller& caller);

// Checks one of the shell's own commands: local pages may call them from any window; other
// pages are refused like an operation without a grant.
[[nodiscard]] Result<void> check_own_command(const AccessPolicy& policy, std::string_view cmd,
                                             const Caller& caller);

// The URL opener's scope: the URL must match an allowed {"url": pattern} value and no denied
// one; otherwise "Not allowed to open url {url}".
[[nodiscard]] Result<void> check_url_scope(const Scope& scope, std::string_view url);

// Builds the allowed-operation table from manifests and the permission identifiers that a
// capability grants ("core:default", "core:window:allow-minimize", ...). Operations are named
// "{facility}:{command}" where the facility is the manifest name without "core:". Scopes of
// granted permissions without commands become the facility's global scope.
struct Capability {
  std::vector<std::string> windows;
  OriginKind origin = OriginKind::Local;
  std::vector<std::string> permissions;
};
[[nodiscard]] Result<AccessPolicy> resolve_policy(
    std::map<std::string, PermissionManifest> manifests,
    const std::vector<Capability>& capabilities);

}  // namespace talvik::platform
