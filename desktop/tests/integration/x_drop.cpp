// Test helper on the session's X display: drops an address on the screen as a file manager or
// a browser does.
//   x_drop URI X Y   offers URI (text/uri-list) from a small window at the screen's top left
//                    corner, then presses the pointer there, moves it to (X, Y) and releases
//                    it through XTEST, as a user's mouse would. Ends with status 0 once the
//                    window under (X, Y) has taken the drop, 1 when it refused it.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

namespace {

struct Drag {
  std::string uri;
  int to_x = 0;
  int to_y = 0;
  int step = 0;
  bool failed = false;
};

constexpr int kFromX = 20;
constexpr int kFromY = 20;
constexpr int kSteps = 40;

Display* x_display() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

// One pointer event a tick: press, a straight path to the target, release.
gboolean move_on(gpointer data) {
  auto* drag = static_cast<Drag*>(data);
  Display* display = x_display();
  if (drag->step == 0) {
    XTestFakeMotionEvent(display, -1, kFromX, kFromY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
  } else if (drag->step <= kSteps) {
    const int x = kFromX + (drag->to_x - kFromX) * drag->step / kSteps;
    const int y = kFromY + (drag->to_y - kFromY) * drag->step / kSteps;
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  } else {
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    return G_SOURCE_REMOVE;
  }
  XFlush(display);
  ++drag->step;
  return G_SOURCE_CONTINUE;
}

void give_data(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer user) {
  auto* drag = static_cast<Drag*>(user);
  gchar* uris[] = {drag->uri.data(), nullptr};
  gtk_selection_data_set_uris(data, uris);
}

gboolean on_failed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer user) {
  static_cast<Drag*>(user)->failed = true;
  return FALSE;
}

void on_end(GtkWidget*, GdkDragContext*, gpointer) { gtk_main_quit(); }

gboolean on_mapped(GtkWidget*, GdkEvent*, gpointer user) {
  g_timeout_add(25, move_on, user);
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 4) return 2;
  Drag drag{argv[1], std::atoi(argv[2]), std::atoi(argv[3])};

  // A pop-up window: placed exactly where asked, whatever the window manager would choose.
  GtkWidget* window = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_window_move(GTK_WINDOW(window), 0, 0);
  gtk_window_set_default_size(GTK_WINDOW(window), 2 * kFromX, 2 * kFromY);
  GtkWidget* source = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(window), source);
  GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
  gtk_drag_source_set(
      source, GDK_BUTTON1_MASK, targets, 1,
      static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_LINK));
  g_signal_connect(source, "drag-data-get", G_CALLBACK(give_data), &drag);
  g_signal_connect(source, "drag-failed", G_CALLBACK(on_failed), &drag);
  g_signal_connect(source, "drag-end", G_CALLBACK(on_end), &drag);
  g_signal_connect(window, "map-event", G_CALLBACK(on_mapped), &drag);
  gtk_widget_add_events(window, GDK_STRUCTURE_MASK);
  gtk_widget_show_all(window);
  gtk_main();
  return drag.failed ? 1 : 0;
}
