/*
 * Queues closures on GLib's main loop, starts detached threads, and compares thread ids to
 * recognise the main thread.
 */
#include "platform/tasks.h"

#include <glib.h>

#include <atomic>
#include <thread>
#include <utility>

namespace talvik::platform {

namespace {

// Matches no running thread until mark_main_thread stores an id, so on_main_thread answers false
// before that.
std::atomic<std::thread::id> main_thread_id{};

gboolean run_queued(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void delete_queued(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void run_on_main(std::function<void()> work) {
  // The heap copy outlives this call; GLib destroys it through delete_queued once run_queued has
  // removed the source.
  auto* boxed = new std::function<void()>(std::move(work));
  g_idle_add_full(G_PRIORITY_DEFAULT, run_queued, boxed, delete_queued);
}

bool on_main_thread() { return main_thread_id.load() == std::this_thread::get_id(); }

void mark_main_thread() { main_thread_id.store(std::this_thread::get_id()); }

void spawn_task(std::function<void()> task) { std::thread(std::move(task)).detach(); }

}  // namespace talvik::platform
