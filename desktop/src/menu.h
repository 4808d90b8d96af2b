#pragma once

// The application's menu bar. Activating one of the shell's own items either sends the
// event "menu" to the interface or opens an outside link; the shell itself never
// navigates, reloads or changes the theme.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/menu.h"

namespace talvik::menu {

struct Navigate {
  std::string to;
  friend bool operator==(const Navigate&, const Navigate&) = default;
};
struct ToggleTheme {
  friend bool operator==(const ToggleTheme&, const ToggleTheme&) = default;
};
struct Reload {
  friend bool operator==(const Reload&, const Reload&) = default;
};
using MenuAction = std::variant<Navigate, ToggleTheme, Reload>;

// The event payload: {"action":"navigate","to":...}, {"action":"toggle-theme"} or
// {"action":"reload"}, the tag first.
[[nodiscard]] nlohmann::json to_json(const MenuAction& action);

// Maps a menu id to its action; ids are compared byte for byte, nothing is trimmed.
[[nodiscard]] std::optional<MenuAction> action_for(std::string_view id);

// The whole bar: Talvik, Edit, View, Household, Window, Help.
[[nodiscard]] platform::MenuBar menu_bar();

// The outside link behind "help" or "report"; none for any other id.
[[nodiscard]] std::optional<std::string> link_for(std::string_view id);

// Builds the bar, makes it the application's menu and handles its activations.
[[nodiscard]] platform::Result<void> install(const platform::App& app);

// Opens the link behind "help" or "report" with the desktop's default handler; any other id
// does nothing. Failures are dropped: the menu stays usable.
void open_link(const platform::App& app, std::string_view id);

}  // namespace talvik::menu
