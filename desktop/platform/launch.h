#pragma once

// What of a launch's command line the application hands to GLib. The program takes no
// options; only links of its own URL schemes mean something (they open in the running
// instance), so everything else is left out before GLib could read it as an option.

#include <string>
#include <string_view>
#include <vector>

namespace talvik::platform {

// Whether `argument` is an address of one of `schemes` (compared without regard to case).
[[nodiscard]] bool is_link_of(std::string_view argument, const std::vector<std::string>& schemes);

// The program's name (the first argument; "talvik-desktop" when there is none) followed by the
// arguments that are links of `schemes`, in their order.
[[nodiscard]] std::vector<std::string> launch_arguments(std::vector<std::string> arguments,
                                                        const std::vector<std::string>& schemes);

}  // namespace talvik::platform
