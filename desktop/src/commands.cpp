/*
 * Maps a command name to its body and passes the result to respond. Bodies run directly on the
 * caller's thread, apart from open_link_window, which is handed to spawn and answers from there.
 * For commands with an argument, a bad one is answered before any body or task starts.
 */
#include "src/commands.h"

#include "platform/channel.h"

namespace talvik {

CommandResult not_available() { return platform::fail("not available"); }

namespace {

// Reads the one string argument and runs the body only when it is there.
template <typename Body>
void with_string_arg(std::string_view name, const nlohmann::json& args, std::string_view key,
                     const Body& body, const Respond& respond) {
  auto value = platform::string_arg(name, args, key);
  if (!value) {
    respond(std::unexpected(value.error()));
    return;
  }
  respond(body(*value));
}

}  // namespace

bool dispatch_command(std::string_view name, const nlohmann::json& args,
                      const CommandBodies& bodies, const Respond& respond, const Spawn& spawn) {
  if (name == "read_session_token") {
    respond(bodies.read_session_token());
  } else if (name == "write_session_token") {
    with_string_arg(name, args, "token", bodies.write_session_token, respond);
  } else if (name == "clear_session_token") {
    respond(bodies.clear_session_token());
  } else if (name == "set_theme_icon") {
    with_string_arg(name, args, "theme", bodies.set_theme_icon, respond);
  } else if (name == "open_link_window") {
    auto url = platform::string_arg(name, args, "url");
    if (!url) {
      respond(std::unexpected(url.error()));
    } else {
      // The task may outlive this call, so it holds its own copies of the body and the responder
      // and takes over the URL string; references to the parameters could dangle.
      spawn(
          [body = bodies.open_link_window, respond, url = std::move(*url)] { respond(body(url)); });
    }
  } else if (name == "close_link_window") {
    respond(bodies.close_link_window());
  } else if (name == "pending_update") {
    respond(bodies.pending_update());
  } else if (name == "install_update") {
    respond(bodies.install_update());
  } else {
    return false;
  }
  return true;
}

}  // namespace talvik
