#pragma once

// The shell's eight native commands: names, arguments and how each is run. Dispatch is a
// plain function of (name, arguments) over the command bodies, so it is tested without a
// window.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/error.h"

namespace talvik {

using CommandResult = platform::Result<nlohmann::json>;

// The body of each command, with its arguments already read and checked. Bodies that are
// not built yet answer "not available".
struct CommandBodies {
  std::function<CommandResult()> read_session_token;
  std::function<CommandResult(const std::string& token)> write_session_token;
  std::function<CommandResult()> clear_session_token;
  std::function<CommandResult(const std::string& theme)> set_theme_icon;
  std::function<CommandResult(const std::string& url)> open_link_window;  // run as a task
  std::function<CommandResult()> close_link_window;
  std::function<CommandResult()> pending_update;
  std::function<CommandResult()> install_update;
};

using Respond = std::function<void(const CommandResult&)>;
using Spawn = std::function<void(std::function<void()>)>;

// Runs the named command and answers through `respond` (for `open_link_window` from the task
// started with `spawn`). Names match exactly, byte for byte. A missing or non-string
// argument is answered with the argument error and the body is not run. Returns false,
// without answering, when the name is none of the eight.
[[nodiscard]] bool dispatch_command(std::string_view name, const nlohmann::json& args,
                                    const CommandBodies& bodies, const Respond& respond,
                                    const Spawn& spawn);

// The answer of a command whose module is not part of this build yet.
[[nodiscard]] CommandResult not_available();

}  // namespace talvik
