#pragma once

#include "platform/app.h"
#include "src/commands.h"

namespace talvik {

// Label of the main window.
inline constexpr std::string_view kMainWindow = "main";

// Starts the shell: facilities, command handler, setup routine, application context, event
// loop. Returns the process's exit status; every fatal start-up failure ends the process with
// status 101 after a message on standard error.
[[nodiscard]] int run();

// Shows, un-minimises and focuses the window "main"; does nothing without one and ignores
// every failure.
void focus_main(const platform::App& app);

// The command bodies of this build, bound to the application.
[[nodiscard]] CommandBodies command_bodies(const platform::App& app);

}  // namespace talvik
