// The platform operations the page may call through the channel ("facility:operation"),
// each run only after the access check granted it.

#include "platform/text_format.h"

#include "platform/app_impl.h"
#include "platform/channel.h"

namespace talvik::platform {

namespace {

using nlohmann::json;
using Op =
    std::function<Result<json>(App::Impl&, WindowEntry&, const json& args, const GrantedAccess&)>;

// Adapts calls that yield no value to the table's result type: success becomes JSON null and an
// error is passed on unchanged.
Result<json> done(Result<void> result) {
  if (!result) return std::unexpected(result.error());
  return json(nullptr);
}

GtkWindow* gtk_window_of(WindowEntry& w) { return GTK_WINDOW(w.widget); }

// Takes a plain function pointer, so only lambdas without captures fit. They compare GTK's integer
// gboolean with FALSE, because a raw gboolean would reach the page as a number instead of true or
// false.
Result<json> window_flag(WindowEntry& w, bool (*read)(GtkWindow*)) {
  return json(read(gtk_window_of(w)));
}

// Tests one bit of the GDK window state. The GDK window exists only once the widget is realized;
// before that the answer is false, not an error.
Result<json> window_state(WindowEntry& w, GdkWindowState flag) {
  GdkWindow* gdk = gtk_widget_get_window(w.widget);
  return json(gdk != nullptr && (gdk_window_get_state(gdk) & flag) != 0);
}

// Decides by the window's current state and does not ask whether it is resizable;
// "window:internal_toggle_maximize" makes that check before it calls this.
Result<json> toggle_maximize(WindowEntry& w) {
  if (gtk_window_is_maximized(gtk_window_of(w))) {
    gtk_window_unmaximize(gtk_window_of(w));
  } else {
    gtk_window_maximize(gtk_window_of(w));
  }
  return json(nullptr);
}

// Has three outcomes: a theme, no theme, or an error. Arguments that are not an object, a missing
// key and an explicit null all count as no theme, which is handed to set_theme as an empty
// optional.
Result<std::optional<Theme>> theme_arg(const json& args) {
  // JSON lookup by key is only meant for objects, so the type is tested first here and again
  // before `found` is used.
  const auto found = args.is_object() ? args.find("theme") : args.end();
  if (!args.is_object() || found == args.end() || found->is_null()) return std::nullopt;
  if (*found == "light") return Theme::Light;
  if (*found == "dark") return Theme::Dark;
  // dump() writes the value as JSON, so the message can show a wrong value of whatever type, such
  // as 3 or "blue" with its quotes.
  return fail(format("invalid args for command window:set_theme: unknown theme {}", found->dump()));
}

// Positions and sizes reach the page in physical pixels, as the framework's window API has them.
json position(int x, int y, int scale) { return json{{"x", x * scale}, {"y", y * scale}}; }
// GTK and GDK measure in logical pixels. With a scale of 2, 1280 by 720 becomes 2560 by 1440.
json size(int width, int height, int scale) {
  return json{{"width", width * scale}, {"height", height * scale}};
}

// Describes a monitor for the page, using that monitor's own scale factor for both its full area
// and its work area. Null becomes JSON null, so callers can pass on a failed lookup without
// checking it.
json monitor(GdkMonitor* monitor) {
  if (monitor == nullptr) return json(nullptr);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  GdkRectangle area{};
  GdkRectangle work{};
  gdk_monitor_get_geometry(monitor, &area);
  gdk_monitor_get_workarea(monitor, &work);
  // The model may be unknown. It has to be tested first, as a JSON string cannot be built from a
  // null pointer.
  const char* model = gdk_monitor_get_model(monitor);
  return json{{"name", model != nullptr ? json(model) : json(nullptr)},
              {"position", position(area.x, area.y, scale)},
              {"size", size(area.width, area.height, scale)},
              {"workArea",
               {{"position", position(work.x, work.y, scale)},
                {"size", size(work.width, work.height, scale)}}},
              {"scaleFactor", scale}};
}

GdkDisplay* display_of(WindowEntry& w) { return gtk_widget_get_display(w.widget); }

// Where the system has no primary monitor set, the first one stands in.
GdkMonitor* primary_monitor(GdkDisplay* display) {
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  // If the display has no monitors at all this is null too, which monitor() turns into JSON null.
  return primary != nullptr ? primary : gdk_display_get_monitor(display, 0);
}

// Reads a required number, integer or floating point, as a double. `cmd` serves only the messages,
// which tell a missing key from one of the wrong type; an explicit null counts as the wrong type.
Result<double> number_arg(std::string_view cmd, const json& args, const char* key) {
  const auto found = args.is_object() ? args.find(key) : args.end();
  if (!args.is_object() || found == args.end()) {
    return fail(format("invalid args for command {}: missing required key {}", cmd, key));
  }
  if (!found->is_number()) {
    return fail(format("invalid args for command {}: key {} must be a number, found {}", cmd, key,
                       json_type_name(*found)));
  }
  return found->get<double>();
}

// The monitor whose area holds the physical point, or null.
Result<json> monitor_at(WindowEntry& w, const json& args) {
  constexpr std::string_view cmd = "window:monitor_from_point";
  // x is checked before y, so when both are missing the error names x.
  const auto x = number_arg(cmd, args, "x");
  if (!x) return std::unexpected(x.error());
  const auto y = number_arg(cmd, args, "y");
  if (!y) return std::unexpected(y.error());
  GdkDisplay* display = display_of(w);
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* candidate = gdk_display_get_monitor(display, i);
    const int scale = gdk_monitor_get_scale_factor(candidate);
    GdkRectangle area{};
    gdk_monitor_get_geometry(candidate, &area);
    // The bounds are scaled the same way as in monitor(), so a point computed from a reported
    // position and size is compared in the same units. A monitor 1280 wide at x 0 with scale 2
    // covers 0 up to 2560.
    const double left = area.x * scale;
    const double top = area.y * scale;
    // The right and bottom edges are exclusive. With two monitors 1920 wide side by side at scale
    // 1, x = 1920 misses the first and belongs to the second. Should areas overlap after scaling,
    // the first in GDK's order wins.
    if (*x >= left && *x < left + area.width * scale && *y >= top &&
        *y < top + area.height * scale) {
      return monitor(candidate);
    }
  }
  // A point outside every monitor is a valid question, so it gets null and not an error.
  return json(nullptr);
}

// Maps full command names to their handlers, built once on the first call. The window handlers act
// on the entry passed in and read no window label from `args`. An operation is supported exactly
// when it has a row here.
const std::map<std::string, Op, std::less<>>& operations() {
  static const std::map<std::string, Op, std::less<>> table = {
      {"window:minimize",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         gtk_window_iconify(gtk_window_of(w));
         return json(nullptr);
       }},
      {"window:toggle_maximize", [](App::Impl&, WindowEntry& w, const json&,
                                    const GrantedAccess&) { return toggle_maximize(w); }},
      {"window:internal_toggle_maximize",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         // A window of fixed size is left alone, and the page still gets a successful null reply.
         if (!gtk_window_get_resizable(gtk_window_of(w))) return json(nullptr);
         return toggle_maximize(w);
       }},
      {"window:close", [](App::Impl& app, WindowEntry& w, const json&,
                          const GrantedAccess&) { return done(app.handle().close(w.label)); }},
      {"window:is_maximized",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_flag(w, [](GtkWindow* g) { return gtk_window_is_maximized(g) != FALSE; });
       }},
      {"window:is_minimized",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_state(w, GDK_WINDOW_STATE_ICONIFIED);
       }},
      {"window:is_visible",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         return json(gtk_widget_is_visible(w.widget) != FALSE);
       }},
      {"window:is_focused",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_flag(w, [](GtkWindow* g) { return gtk_window_is_active(g) != FALSE; });
       }},
      {"window:is_resizable",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_flag(w, [](GtkWindow* g) { return gtk_window_get_resizable(g) != FALSE; });
       }},
      {"window:is_decorated",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_flag(w, [](GtkWindow* g) { return gtk_window_get_decorated(g) != FALSE; });
       }},
      {"window:is_always_on_top",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_state(w, GDK_WINDOW_STATE_ABOVE);
       }},
      {"window:is_fullscreen",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_state(w, GDK_WINDOW_STATE_FULLSCREEN);
       }},
      {"window:is_closable",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         return window_flag(w, [](GtkWindow* g) { return gtk_window_get_deletable(g) != FALSE; });
       }},
      {"window:is_maximizable",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) {
         // Uses the same getter as "window:is_resizable": a window counts as maximizable when it
         // can be resized.
         return window_flag(w, [](GtkWindow* g) { return gtk_window_get_resizable(g) != FALSE; });
       }},
      {"window:is_minimizable",
       [](App::Impl&, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         // A constant answer; no window state is consulted.
         return json(true);
       }},
      {"window:is_enabled",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         return json(gtk_widget_is_sensitive(w.widget) != FALSE);
       }},
      {"window:title",
       [](App::Impl& app, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         auto title = app.handle().title(w.label);
         if (!title) return std::unexpected(title.error());
         return json(*title);
       }},
      {"window:theme",
       [](App::Impl& app, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         auto theme = app.handle().theme(w.label);
         if (!theme) return std::unexpected(theme.error());
         // Only two names reach the page: whatever is not Dark is reported as "light".
         return json(*theme == Theme::Dark ? "dark" : "light");
       }},
      {"window:set_theme",
       [](App::Impl& app, WindowEntry& w, const json& args, const GrantedAccess&) -> Result<json> {
         auto theme = theme_arg(args);
         if (!theme) return std::unexpected(theme.error());
         return done(app.handle().set_theme(w.label, *theme));
       }},
      {"window:start_dragging",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         // The window manager takes over the drag from a real button press, so the button, root
         // coordinates and time of the last recorded press are needed. Without one there is
         // nothing to start from.
         if (!w.last_press) return fail("no pointer press to drag with");
         const auto& press = w.last_press->button;
         gtk_window_begin_move_drag(gtk_window_of(w), static_cast<gint>(press.button),
                                    static_cast<gint>(press.x_root),
                                    static_cast<gint>(press.y_root), press.time);
         return json(nullptr);
       }},
      {"window:inner_size",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         // Measures the web view and not the window, so whatever else the window lays out around
         // the page is not counted.
         const int scale = gtk_widget_get_scale_factor(w.widget);
         return json{{"width", gtk_widget_get_allocated_width(GTK_WIDGET(w.view)) * scale},
                     {"height", gtk_widget_get_allocated_height(GTK_WIDGET(w.view)) * scale}};
       }},
      {"window:outer_size",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         int width = 0, height = 0;
         gtk_window_get_size(gtk_window_of(w), &width, &height);
         const int scale = gtk_widget_get_scale_factor(w.widget);
         return json{{"width", width * scale}, {"height", height * scale}};
       }},
      {"window:outer_position",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         int x = 0, y = 0;
         gtk_window_get_position(gtk_window_of(w), &x, &y);
         return json{{"x", x}, {"y", y}};
       }},
      {"window:scale_factor",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         return json(gtk_widget_get_scale_factor(w.widget));
       }},
      {"window:inner_position",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         // The page's top left corner on the screen.
         GdkWindow* gdk = gtk_widget_get_window(w.widget);
         // Without a GDK window there is no screen origin to add to, so this fails instead of
         // reporting a made-up position.
         if (gdk == nullptr) return fail("the window is not shown");
         int x = 0, y = 0, view_x = 0, view_y = 0;
         gdk_window_get_origin(gdk, &x, &y);
         // Gives the view's offset inside the window widget. With the window at (100, 50), the
         // view 40 below its top and a scale of 2, the page gets (200, 180).
         gtk_widget_translate_coordinates(GTK_WIDGET(w.view), w.widget, 0, 0, &view_x, &view_y);
         return position(x + view_x, y + view_y, gtk_widget_get_scale_factor(w.widget));
       }},
      {"window:cursor_position",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display_of(w)));
         if (pointer == nullptr) return fail("no pointer");
         int x = 0, y = 0;
         gdk_device_get_position(pointer, nullptr, &x, &y);
         // Scales by the factor of the calling window, not that of the monitor under the pointer.
         return position(x, y, gtk_widget_get_scale_factor(w.widget));
       }},
      {"window:get_all_windows",
       [](App::Impl& app, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         json labels = json::array();
         for (const auto& [label, window] : app.windows) labels.push_back(label);
         return labels;
       }},
      {"window:current_monitor",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         GdkWindow* gdk = gtk_widget_get_window(w.widget);
         // A window not yet realized is on no monitor, so the answer is null, where
         // "window:inner_position" would fail.
         if (gdk == nullptr) return json(nullptr);
         return monitor(gdk_display_get_monitor_at_window(display_of(w), gdk));
       }},
      {"window:primary_monitor",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         return monitor(primary_monitor(display_of(w)));
       }},
      {"window:available_monitors",
       [](App::Impl&, WindowEntry& w, const json&, const GrantedAccess&) -> Result<json> {
         GdkDisplay* display = display_of(w);
         json monitors = json::array();
         for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
           // Keeps GDK's index order, the same order in which monitor_at searches.
           monitors.push_back(monitor(gdk_display_get_monitor(display, i)));
         }
         return monitors;
       }},
      {"window:monitor_from_point", [](App::Impl&, WindowEntry& w, const json& args,
                                       const GrantedAccess&) { return monitor_at(w, args); }},
      {"event:listen",
       [](App::Impl& app, WindowEntry&, const json& args, const GrantedAccess&) -> Result<json> {
         // The event name is only checked for presence and type. The reply is a fresh number from
         // a counter shared by all windows, so two listen calls do not get the same id.
         if (auto event = string_arg("event:listen", args, "event"); !event) {
           return std::unexpected(event.error());
         }
         return json(app.next_listener_id++);
       }},
      {"event:unlisten",
       [](App::Impl&, WindowEntry&, const json& args, const GrantedAccess&) -> Result<json> {
         // Checks the event name as listen does and answers null; it does not touch the listener
         // counter.
         if (auto event = string_arg("event:unlisten", args, "event"); !event) {
           return std::unexpected(event.error());
         }
         return json(nullptr);
       }},
      {"event:emit",
       [](App::Impl& app, WindowEntry&, const json& args, const GrantedAccess&) -> Result<json> {
         auto event = string_arg("event:emit", args, "event");
         if (!event) return std::unexpected(event.error());
         // A missing payload is sent as JSON null.
         return done(app.handle().emit(*event, args.value("payload", json(nullptr))));
       }},
      {"event:emit_to",
       [](App::Impl& app, WindowEntry&, const json& args, const GrantedAccess&) -> Result<json> {
         auto event = string_arg("event:emit_to", args, "event");
         if (!event) return std::unexpected(event.error());
         const json target = args.value("target", json(nullptr));
         std::string label;
         // The target may be a plain label, "main", or an object with a label, {"label": "main"}.
         // Other shapes leave `label` empty and are rejected below, as is an empty label.
         if (target.is_string()) label = target.get<std::string>();
         if (target.is_object() && target.value("label", json(nullptr)).is_string()) {
           // Indexing a const object requires the key to exist, which the test above has
           // established.
           label = target["label"].get<std::string>();
         }
         if (label.empty()) return fail("invalid args for command event:emit_to: no target label");
         return done(app.handle().emit_to(label, *event, args.value("payload", json(nullptr))));
       }},
      {"deep-link:get_current",
       [](App::Impl& app, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         auto links = app.handle().current_deep_links();
         // With no links the page gets null, not an empty array.
         if (links.empty()) return json(nullptr);
         return json(links);
       }},
      {"opener:open_url",
       [](App::Impl& app, WindowEntry&, const json& args,
          const GrantedAccess& access) -> Result<json> {
         auto url = string_arg("opener:open_url", args, "url");
         if (!url) return std::unexpected(url.error());
         // The grant alone does not decide which addresses may be opened. The URL is matched
         // against the scope that came with the grant, and this has to happen before the default
         // handler is called.
         if (auto allowed = check_url_scope(access.global_scope, *url); !allowed) {
           return std::unexpected(allowed.error());
         }
         return done(app.handle().open_with_default_handler(*url));
       }},
      {"notification:is_permission_granted",
       [](App::Impl&, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         // Always true, and the request below always answers "granted"; neither shows a prompt.
         return json(true);
       }},
      {"notification:request_permission",
       [](App::Impl&, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         return json("granted");
       }},
      {"notification:notify",
       [](App::Impl& app, WindowEntry&, const json& args, const GrantedAccess&) -> Result<json> {
         auto title = string_arg("notification:notify", args, "title");
         if (!title) return std::unexpected(title.error());
         const json body = args.value("body", json(nullptr));
         // The body is optional: when it is missing or not a string, the notification gets an
         // empty one. The null reply says only that the call was made, not that anything was
         // displayed.
         app.handle().notify(*title, body.is_string() ? body.get<std::string>() : std::string());
         return json(nullptr);
       }},
      {"app:version",
       [](App::Impl& app, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         return json(app.settings.version);
       }},
      {"app:name",
       [](App::Impl& app, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         return json(app.settings.product_name);
       }},
      {"app:identifier",
       [](App::Impl& app, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         return json(app.settings.identifier);
       }},
      {"app:supports_multiple_windows",
       [](App::Impl&, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         return json(true);
       }},
      {"app:framework_version",
       [](App::Impl&, WindowEntry&, const json&, const GrantedAccess&) -> Result<json> {
         // These functions report the WebKitGTK library loaded at run time, which may be newer
         // than the headers used for the build.
         return json(format("{}.{}.{}", webkit_get_major_version(), webkit_get_minor_version(),
                            webkit_get_micro_version()));
       }},
  };
  return table;
}

}  // namespace

// Runs one operation on the calling window and replies once, either with the rejection or with the
// handler's result. It does not check the grant itself, so callers must have done that before.
// `access` is passed along for handlers that need its scope, such as "opener:open_url".
void App::Impl::run_operation(WindowEntry& window, const std::string& cmd, const json& args,
                              const GrantedAccess& access, const Reply& reply) {
  const auto found = operations().find(cmd);
  if (found == operations().end()) {
    // Granted by the policy but without a meaning in this shell.
    reply.reject(format("{} is not supported on this platform", cmd));
    return;
  }
  reply.answer(found->second(*this, window, args, access));
}

}  // namespace talvik::platform
