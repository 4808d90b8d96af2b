/*
 * Reduces a launch's arguments to the program's name and its links, letting GLib's URI scheme
 * parser tell a link from anything else.
 */
#include "platform/launch.h"

#include <glib.h>

#include <algorithm>

#include "platform/gobject_ptr.h"

namespace talvik::platform {

bool is_link_of(std::string_view argument, const std::vector<std::string>& schemes) {
  // GLib needs a terminated string, which a string_view does not promise.
  const std::string text(argument);
  const GCharPtr scheme(g_uri_parse_scheme(text.c_str()));
  // An argument such as "--help" has no scheme and ends here.
  if (!scheme) return false;
  return std::ranges::any_of(schemes, [&](const std::string& wanted) {
    return g_ascii_strcasecmp(scheme.get(), wanted.c_str()) == 0;
  });
}

std::vector<std::string> launch_arguments(std::vector<std::string> arguments,
                                          const std::vector<std::string>& schemes) {
  std::vector<std::string> kept;
  kept.push_back(arguments.empty() ? "talvik-desktop" : std::move(arguments.front()));
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (is_link_of(arguments[i], schemes)) kept.push_back(std::move(arguments[i]));
  }
  return kept;
}

}  // namespace talvik::platform
