/*
 * Translates accelerator text by peeling modifiers off the front at each "+" and resolving what is
 * left as the key: first through a table of names, then as a letter or digit, then as a function
 * key. Whatever matches nothing fails with a message that quotes the accelerator, so no partial
 * result is returned. Both tables are built once, on first use, and their lookups are
 * case-sensitive.
 */
#include <cctype>
#include <map>
#include "platform/text_format.h"

#include "platform/menu.h"

namespace talvik::platform {

namespace {

// Keys whose GTK name differs from the character.
const std::map<std::string, std::string, std::less<>>& key_names() {
  static const std::map<std::string, std::string, std::less<>> names = {
      {",", "comma"},
      {".", "period"},
      {"/", "slash"},
      {";", "semicolon"},
      {"'", "apostrophe"},
      {"[", "bracketleft"},
      {"]", "bracketright"},
      {"\\", "backslash"},
      {"-", "minus"},
      {"=", "equal"},
      {"`", "grave"},
      {"Plus", "plus"},
      {"Space", "space"},
      {"Enter", "Return"},
      {"Return", "Return"},
      {"Tab", "Tab"},
      {"Escape", "Escape"},
      {"Esc", "Escape"},
      {"Backspace", "BackSpace"},
      {"Delete", "Delete"},
      {"Up", "Up"},
      {"Down", "Down"},
      {"Left", "Left"},
      {"Right", "Right"},
      {"Home", "Home"},
      {"End", "End"},
      {"PageUp", "Page_Up"},
      {"PageDown", "Page_Down"},
  };
  return names;
}

const std::map<std::string, std::string, std::less<>>& modifier_names() {
  // "Cmd" and "Command" on their own mean the Super key; only the combined spellings become
  // <Primary>.
  static const std::map<std::string, std::string, std::less<>> names = {
      {"CmdOrCtrl", "<Primary>"}, {"CommandOrControl", "<Primary>"},
      {"Ctrl", "<Control>"},      {"Control", "<Control>"},
      {"Shift", "<Shift>"},       {"Alt", "<Alt>"},
      {"Option", "<Alt>"},        {"Super", "<Super>"},
      {"Cmd", "<Super>"},         {"Command", "<Super>"},
  };
  return names;
}

}  // namespace

Result<std::string> gtk_accelerator(std::string_view accelerator) {
  std::string modifiers;
  std::string_view rest = accelerator;
  // For "CmdOrCtrl+Shift+T" two rounds collect "<Primary><Shift>" and leave "T" in `rest`.
  for (;;) {
    const auto plus = rest.find('+', 1);  // a lone "+" key is not a separator
    if (plus == std::string_view::npos) break;
    const auto part = rest.substr(0, plus);
    const auto modifier = modifier_names().find(part);
    if (modifier == modifier_names().end()) {
      return fail(format("unknown modifier {} in accelerator {}", part, accelerator));
    }
    modifiers += modifier->second;
    rest = rest.substr(plus + 1);
  }
  // "Ctrl+" ends here: its modifier was taken and nothing follows.
  if (rest.empty()) return fail(format("accelerator {} names no key", accelerator));
  std::string key;
  if (const auto named = key_names().find(rest); named != key_names().end()) {
    key = named->second;
  } else if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])) != 0) {
    // "T" becomes "t", as Shift is expressed by its modifier alone. The casts keep the ctype calls
    // defined for bytes above 127.
    key = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0]))));
  } else if (rest.size() >= 2 && (rest[0] == 'F') &&
             rest.find_first_not_of("0123456789", 1) == std::string_view::npos) {
    // "F4" passes unchanged; a lone "F" was already taken as a letter above.
    key = std::string(rest);
  } else {
    return fail(format("unknown key {} in accelerator {}", rest, accelerator));
  }
  return modifiers + key;
}

}  // namespace talvik::platform
