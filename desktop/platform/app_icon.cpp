/*
 * Converts the image once, before touching any window, so a wrong thread or a malformed image
 * returns an error with all icons left as they were.
 */
#include "platform/app_icon.h"

#include "platform/app_impl.h"

namespace talvik::platform {

Result<void> set_application_icon(const App& app, const Image& icon) {
  if (!on_main_thread()) return fail("the application icon is set on the main thread");
  auto pixbuf = pixbuf_of(icon);
  if (!pixbuf) return fail("icon is not a valid RGBA image");
  gtk_window_set_default_icon(pixbuf.get());
  for (const auto& [label, window] : app.impl()->windows) {
    gtk_window_set_icon(GTK_WINDOW(window->widget), pixbuf.get());
  }
  return {};
}

}  // namespace talvik::platform
