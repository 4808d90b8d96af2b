#pragma once

// The bank-link window: the bank-data provider's hosted page in a second window labelled
// "plaid-link". It tells the main window when the flow reaches its finish address and when
// the window has gone; the window itself, found by its label, is its only state.

#include <string>
#include <string_view>

#include "platform/app.h"
#include "platform/url.h"

namespace talvik::link_window {

inline constexpr std::string_view kLabel = "plaid-link";
inline constexpr std::string_view kTitle = "Connect a bank";
inline constexpr std::string_view kFinishPath = "/plaid/complete";
inline constexpr std::string_view kCompleteEvent = "plaid-link-complete";
inline constexpr std::string_view kClosedEvent = "plaid-link-closed";

// True when the address's path is exactly the finish path; nothing else is looked at.
[[nodiscard]] bool is_finish_address(std::string_view url);

// Parses the address and keeps the window to web pages: https, or plain http on a loopback
// address (127.0.0.0/8, localhost, [::1]).
[[nodiscard]] platform::Result<platform::Url> checked_address(std::string_view url);

// Asks an open link window to close, as its close button would; without one does nothing.
// Any thread: the request is carried out on the main thread.
void close(const platform::App& app);

// Closes any open link window, then opens a new one on `url`. Runs on a task thread; the
// window is built on the main thread once the old one is gone.
[[nodiscard]] platform::Result<void> open_link_window(const platform::App& app,
                                                      std::string_view url);

}  // namespace talvik::link_window
