/*
 * Decides whether a calling page may run a command, using tables built from capabilities and
 * permission manifests. resolve_policy expands each capability's permission identifiers through
 * Resolver and files a grant under each command they reach, in an allowed or a denied table.
 * check_operation looks a command up by its full name and compares the grants with the caller's
 * origin, window label and, for remote pages, URL. A denied match wins there, and no match at all
 * is a refusal. The shell's own commands are open to local pages without any lookup.
 */
#include "platform/acl.h"

#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace talvik::platform {

Result<GlobPattern> GlobPattern::compile(std::string_view pattern) {
  if (pattern.empty()) return fail("empty window pattern");
  if (pattern.find('\0') != std::string_view::npos) return fail("window pattern contains NUL");
  return GlobPattern(std::string(pattern));
}

bool GlobPattern::matches(std::string_view text) const {
  // fnmatch needs a terminated string; a label with an embedded NUL never matches.
  if (text.find('\0') != std::string_view::npos) return false;
  const std::string subject(text);
  return fnmatch(pattern_.c_str(), subject.c_str(), 0) == 0;
}

std::string refusal_text(std::string_view cmd) {
  return "Command " + std::string(cmd) + " not allowed by ACL";
}

std::string_view facility_of(std::string_view cmd) {
  const auto colon = cmd.find(':');
  return colon == std::string_view::npos ? std::string_view{} : cmd.substr(0, colon);
}

bool is_platform_operation(std::string_view cmd) {
  // A name before a colon that is no facility's ("foo:bar") is still one of the shell's own.
  static constexpr std::string_view kFacilities[] = {
      "app",     "event",  "image",     "menu",         "path",   "resources", "tray",
      "webview", "window", "deep-link", "notification", "opener", "process",   "updater"};
  if (cmd.find(':') == std::string_view::npos) return false;
  // Only the part before the first colon counts: window:a:b belongs to window, and :x has an empty
  // facility, which is not in the list.
  return std::ranges::find(kFacilities, facility_of(cmd)) != std::end(kFacilities);
}

namespace {

bool grant_matches(const CommandGrant& grant, const Caller& caller) {
  if (grant.origin != caller.origin) return false;
  if (grant.origin == OriginKind::Remote) {
    // An empty pattern does not compile, so it never stands for every address.
    const auto pattern = GlobPattern::compile(grant.remote_url_pattern);
    if (!pattern || !pattern->matches(caller.url)) return false;
  }
  return std::ranges::any_of(grant.windows,
                             [&](const GlobPattern& p) { return p.matches(caller.window_label); });
}

bool any_grant_matches(const std::map<std::string, std::vector<CommandGrant>>& table,
                       std::string_view cmd, const Caller& caller) {
  const auto it = table.find(std::string(cmd));
  if (it == table.end()) return false;
  return std::ranges::any_of(it->second,
                             [&](const CommandGrant& g) { return grant_matches(g, caller); });
}

// A command or facility without an entry gets an empty scope and no error, so a granted operation
// is not refused for lack of one.
template <typename Map>
Scope scope_or_empty(const Map& map, std::string_view key) {
  const auto it = map.find(std::string(key));
  return it == map.end() ? Scope{} : it->second;
}

}  // namespace

Result<GrantedAccess> check_operation(const AccessPolicy& policy, std::string_view cmd,
                                      const Caller& caller) {
  if (!is_platform_operation(cmd)) return fail(refusal_text(cmd));
  if (any_grant_matches(policy.denied, cmd, caller)) return fail(refusal_text(cmd));
  if (!any_grant_matches(policy.allowed, cmd, caller)) return fail(refusal_text(cmd));
  return GrantedAccess{scope_or_empty(policy.operation_scopes, cmd),
                       scope_or_empty(policy.global_scopes, facility_of(cmd))};
}

Result<void> check_own_command(const AccessPolicy& policy, std::string_view cmd,
                               const Caller& caller) {
  if (caller.origin == OriginKind::Local) return {};
  if (policy.own_commands_included && any_grant_matches(policy.allowed, cmd, caller)) return {};
  return fail(refusal_text(cmd));
}

namespace {

// Values that are not objects, lack a string url or hold an empty pattern match nothing, whichever
// list they are in.
bool url_value_matches(const nlohmann::json& value, std::string_view url) {
  if (!value.is_object()) return false;
  const auto it = value.find("url");
  if (it == value.end() || !it->is_string()) return false;
  const auto pattern = GlobPattern::compile(it->get<std::string>());
  return pattern && pattern->matches(url);
}

}  // namespace

Result<void> check_url_scope(const Scope& scope, std::string_view url) {
  const auto matches = [&](const nlohmann::json& v) { return url_value_matches(v, url); };
  // any_of over an empty allow list is false, so an empty scope refuses every URL. A deny match
  // refuses even when an allow value matches too.
  if (std::ranges::any_of(scope.deny, matches) || !std::ranges::any_of(scope.allow, matches)) {
    return fail("Not allowed to open url " + std::string(url));
  }
  return {};
}

namespace {

// "core:window" -> "window"; "deep-link" -> "deep-link".
std::string_view facility_of_manifest(std::string_view manifest) {
  constexpr std::string_view core_prefix = "core:";
  return manifest.starts_with(core_prefix) ? manifest.substr(core_prefix.size()) : manifest;
}

// Walks one capability's identifiers down to single permissions. The pointers in reached lead into
// manifests, so that map must stay in place and unchanged while they are used.
struct Resolver {
  const std::map<std::string, PermissionManifest>& manifests;
  // (manifest name, permission) pairs in the order they were reached.
  std::vector<std::pair<std::string, const Permission*>> reached;
  std::set<std::string> default_sets_seen;

  Result<void> add(std::string_view id, std::string_view context_manifest) {
    // "X:default" names manifest X's default set; "X:allow-y" names a permission of X; a bare
    // "allow-y" inside a default set belongs to that set's manifest.
    std::string manifest_name(context_manifest);
    std::string local(id);
    // Splits at the last colon, because manifest names can hold colons themselves:
    // core:window:allow-minimize becomes manifest core:window and permission allow-minimize. A
    // name without a colon keeps the context manifest, which is empty for identifiers that come
    // straight from a capability.
    if (const auto colon = id.rfind(':'); colon != std::string_view::npos) {
      manifest_name = std::string(id.substr(0, colon));
      local = std::string(id.substr(colon + 1));
    }
    const auto manifest = manifests.find(manifest_name);
    if (manifest == manifests.end()) return fail("unknown permission " + std::string(id));
    if (local == "default") {
      // A default set reached twice adds nothing new (and must not recurse forever).
      if (!default_sets_seen.insert(manifest_name).second) return {};
      for (const auto& entry : manifest->second.default_set) {
        if (auto r = add(entry, manifest_name); !r) return r;
      }
      return {};
    }
    const auto permission = manifest->second.permissions.find(local);
    if (permission == manifest->second.permissions.end()) {
      return fail("unknown permission " + manifest_name + ":" + local);
    }
    reached.emplace_back(manifest_name, &permission->second);
    return {};
  }
};

}  // namespace

Result<AccessPolicy> resolve_policy(std::map<std::string, PermissionManifest> manifests,
                                    const std::vector<Capability>& capabilities) {
  AccessPolicy policy;
  for (const auto& capability : capabilities) {
    CommandGrant grant;
    grant.origin = capability.origin;
    for (const auto& label : capability.windows) {
      auto pattern = GlobPattern::compile(label);
      if (!pattern) return std::unexpected(pattern.error());
      grant.windows.push_back(std::move(*pattern));
    }
    // Each capability needs a new Resolver: a default set already seen for one must be expanded
    // again for the next, whose windows and origin may differ.
    Resolver resolver{manifests, {}, {}};
    for (const auto& id : capability.permissions) {
      if (auto r = resolver.add(id, ""); !r) return std::unexpected(r.error());
    }
    // Command minimize of manifest core:window is filed as window:minimize, the key
    // check_operation looks up. A permission reached twice adds a second equal grant, which
    // changes no answer because one match is enough.
    for (const auto& [manifest_name, permission] : resolver.reached) {
      const std::string facility(facility_of_manifest(manifest_name));
      for (const auto& command : permission->commands_allow) {
        policy.allowed[facility + ":" + command].push_back(grant);
      }
      for (const auto& command : permission->commands_deny) {
        policy.denied[facility + ":" + command].push_back(grant);
      }
      if (permission->commands_allow.empty() && permission->commands_deny.empty()) {
        auto& scope = policy.global_scopes[facility];
        scope.allow.insert(scope.allow.end(), permission->scope.allow.begin(),
                           permission->scope.allow.end());
        scope.deny.insert(scope.deny.end(), permission->scope.deny.begin(),
                          permission->scope.deny.end());
      }
    }
  }
  // Moved only after the loop, because each Resolver looks names up in this map.
  policy.manifests = std::move(manifests);
  return policy;
}

}  // namespace talvik::platform
