#pragma once

#include <functional>

namespace talvik::platform {

// Runs `work` on the thread of the default GLib main context (the UI thread), soon; from the
// UI thread itself it still queues rather than running re-entrantly.
void run_on_main(std::function<void()> work);

// True on the thread that runs the application's event loop.
[[nodiscard]] bool on_main_thread();
// Called once by the application on its event-loop thread.
void mark_main_thread();

// Background tasks (the update check, the asynchronous command): each runs on its own
// detached thread, since the few tasks the shell has are long sleeps or one-off calls.
// Tasks never touch windows directly: they hop to the UI thread with run_on_main.
void spawn_task(std::function<void()> task);

}  // namespace talvik::platform
