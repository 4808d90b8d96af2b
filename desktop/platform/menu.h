#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace talvik::platform {

// The platform's standard menu entries. Those without a meaning on this desktop (Services,
// Hide, Hide Others, Show All) are left out of the built menu.
enum class PredefinedItem {
  Separator,
  About,
  Services,
  Hide,
  HideOthers,
  ShowAll,
  Quit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Minimize,
  Maximize,
  CloseWindow,
};

struct MenuItem {
  std::optional<PredefinedItem> predefined;  // a standard entry: label and shortcut are its own
  std::string id;                            // custom entries: reported when activated
  std::string label;
  std::string accelerator;  // "CmdOrCtrl+Shift+T"; empty for none

  [[nodiscard]] static MenuItem standard(PredefinedItem item) { return {item, {}, {}, {}}; }
  [[nodiscard]] static MenuItem separator() { return standard(PredefinedItem::Separator); }
  [[nodiscard]] static MenuItem custom(std::string id, std::string label,
                                       std::string accelerator = {}) {
    return {std::nullopt, std::move(id), std::move(label), std::move(accelerator)};
  }
};

struct Submenu {
  std::string title;
  std::vector<MenuItem> items;
};

struct MenuBar {
  std::vector<Submenu> menus;
};

// Turns accelerator notation ("CmdOrCtrl+Shift+T", "CmdOrCtrl+,", "Alt+F4") into GTK's
// ("<Primary><Shift>t", "<Primary>comma", "<Alt>F4").
[[nodiscard]] Result<std::string> gtk_accelerator(std::string_view accelerator);

}  // namespace talvik::platform
