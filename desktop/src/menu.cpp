/*
 * Builds the menu bar and routes each activation by the item's id string. menu_bar gives the
 * shell's own items their ids; install registers one handler that tries action_for first and
 * passes whatever has no action to open_link. The id is the only tie between an item and its
 * effect, so one changed in menu_bar must change in action_for or link_for too, or the item does
 * nothing. No state is kept between activations.
 */
#include "src/menu.h"

#include <array>
#include <utility>

#include "platform/text_format.h"

#ifndef TALVIK_WEB_ORIGIN
// A default only: a build that defines the macro itself replaces it, as with the address below.
#define TALVIK_WEB_ORIGIN "https://talvik.app"
#endif
#ifndef TALVIK_SUPPORT_EMAIL
#define TALVIK_SUPPORT_EMAIL "support@talvik.app"
#endif

namespace talvik::menu {

namespace {

using platform::MenuItem;
using platform::PredefinedItem;

// nav_id adds this prefix and action_for strips it, so a new route needs no case of its own there.
constexpr std::string_view kNavPrefix = "nav:";

struct NavItem {
  std::string_view label;
  std::string_view route;
};

// Position in this table (1 to 9) is the digit of the item's shortcut.
constexpr std::array<NavItem, 9> kNavItems{{
    {"Dashboard", "/"},
    {"Accounts", "/accounts"},
    {"Transactions", "/transactions"},
    {"Recurring", "/recurring"},
    {"Budgets", "/budgets"},
    {"Savings", "/savings"},
    {"Debts", "/debts"},
    {"Rules", "/rules"},
    {"Reports", "/reports"},
}};

std::string nav_id(std::string_view route) { return std::string(kNavPrefix) + std::string(route); }

}  // namespace

nlohmann::json to_json(const MenuAction& action) {
  // nlohmann::json orders keys alphabetically, which keeps "action" before "to".
  return std::visit(
      [](const auto& a) -> nlohmann::json {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<T, Navigate>) {
          return {{"action", "navigate"}, {"to", a.to}};
        } else if constexpr (std::is_same_v<T, ToggleTheme>) {
          return {{"action", "toggle-theme"}};
        } else {
          // The fallback branch: an alternative added to MenuAction without a branch above would
          // go out as a reload.
          return {{"action", "reload"}};
        }
      },
      action);
}

// Whatever follows the prefix is passed on as it stands: "nav:/budgets" gives Navigate with
// "/budgets", "nav:" gives an empty route, and "nav" matches nothing.
std::optional<MenuAction> action_for(std::string_view id) {
  if (id.starts_with(kNavPrefix)) return Navigate{std::string(id.substr(kNavPrefix.size()))};
  if (id == "reload") return Reload{};
  if (id == "toggle-theme") return ToggleTheme{};
  return std::nullopt;
}

platform::MenuBar menu_bar() {
  platform::Submenu view{"View", {}};
  for (std::size_t i = 0; i < kNavItems.size(); ++i) {
    // The index starts at 0 and the digit at 1: Dashboard (i = 0) gets CmdOrCtrl+1, Reports (i =
    // 8) gets CmdOrCtrl+9. A tenth entry would ask for "CmdOrCtrl+10", which is not a single key.
    view.items.push_back(MenuItem::custom(nav_id(kNavItems[i].route),
                                          std::string(kNavItems[i].label),
                                          platform::format("CmdOrCtrl+{}", i + 1)));
  }
  view.items.push_back(MenuItem::separator());
  view.items.push_back(MenuItem::custom("toggle-theme", "Toggle Theme", "CmdOrCtrl+Shift+T"));
  view.items.push_back(MenuItem::custom("reload", "Reload", "CmdOrCtrl+R"));

  platform::Submenu household{
      "Household",
      {MenuItem::custom(nav_id("/settings/household"), "Household Settings\u2026", "CmdOrCtrl+,")}};

  platform::Submenu edit{
      "Edit",
      {MenuItem::standard(PredefinedItem::Undo), MenuItem::standard(PredefinedItem::Redo),
       MenuItem::separator(), MenuItem::standard(PredefinedItem::Cut),
       MenuItem::standard(PredefinedItem::Copy), MenuItem::standard(PredefinedItem::Paste),
       MenuItem::standard(PredefinedItem::SelectAll)}};

  platform::Submenu window{
      "Window",
      {MenuItem::standard(PredefinedItem::Minimize), MenuItem::standard(PredefinedItem::Maximize),
       MenuItem::separator(), MenuItem::standard(PredefinedItem::CloseWindow)}};

  // action_for knows neither of these ids, which is what sends them on to open_link.
  platform::Submenu help{"Help",
                         {MenuItem::custom("help", "Talvik Help"),
                          MenuItem::custom("report", "Report a Problem\u2026")}};

  platform::Submenu application{
      "Talvik",
      {MenuItem::standard(PredefinedItem::About), MenuItem::separator(),
       MenuItem::standard(PredefinedItem::Services), MenuItem::separator(),
       MenuItem::standard(PredefinedItem::Hide), MenuItem::standard(PredefinedItem::HideOthers),
       MenuItem::standard(PredefinedItem::ShowAll), MenuItem::separator(),
       MenuItem::standard(PredefinedItem::Quit)}};

  // This list sets the order of the bar, not the order in which the submenus are built above.
  return platform::MenuBar{{std::move(application), std::move(edit), std::move(view),
                            std::move(household), std::move(window), std::move(help)}};
}

std::optional<std::string> link_for(std::string_view id) {
  if (id == "help") return std::string(TALVIK_WEB_ORIGIN);
  if (id == "report") return platform::format("mailto:{}", TALVIK_SUPPORT_EMAIL);
  return std::nullopt;
}

void open_link(const platform::App& app, std::string_view id) {
  if (auto link = link_for(id)) (void)app.open_with_default_handler(*link);
}

platform::Result<void> install(const platform::App& app) {
  // The handler captures app by value because it runs after install has returned, when the
  // reference parameter may no longer be valid.
  return app.set_menu(menu_bar(), [app](std::string_view id) {
    if (auto action = action_for(id)) {
      (void)app.emit("menu", to_json(*action));
    } else {
      open_link(app, id);
    }
  });
}

}  // namespace talvik::menu
