/*
 * Turns calls on the App, Reply and AppBuilder handles into toolkit calls or into work for the
 * App::Impl they share. Window calls go through with_window, which looks the label up and answers
 * an error if there is none. Listeners, deep links and managed state are guarded by the mutex of
 * App::Impl, while the window table has no lock and belongs to the main thread. The builder's
 * methods fill App::Impl, and run starts it, so they come before run.
 */
#include "platform/app.h"

#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>
#include "platform/text_format.h"

#include "platform/app_impl.h"
#include "platform/channel.h"
#include "platform/gobject_ptr.h"
#include "platform/tasks.h"

namespace talvik::platform {

// ---- replies -------------------------------------------------------------------------------

namespace {

// Runs the work at once on the main thread and otherwise queues it there. The queued closure
// shares the state, so the WebKit reply is still there when its turn comes.
void deliver(const std::shared_ptr<Reply::State>& state, std::function<void()> work) {
  if (on_main_thread()) {
    work();
  } else {
    run_on_main([state, work = std::move(work)] { work(); });
  }
}

}  // namespace

void Reply::resolve(nlohmann::json value) const {
  deliver(state_, [state = state_, value = std::move(value)] {
    // exchange returns the old flag, so the first answer wins and a later resolve or reject stops
    // here without touching the WebKit reply.
    if (state->answered.exchange(true)) return;
    const auto text = value.dump();
    const auto js =
        GObjectPtr<JSCValue>::adopt(jsc_value_new_from_json(state->context.get(), text.c_str()));
    webkit_script_message_reply_return_value(state->reply, js.get());
  });
}

void Reply::reject(std::string message) const {
  deliver(state_, [state = state_, message = std::move(message)] {
    if (state->answered.exchange(true)) return;
    webkit_script_message_reply_return_error_message(state->reply, message.c_str());
  });
}

void Reply::answer(const Result<nlohmann::json>& result) const {
  if (result) {
    resolve(*result);
  } else {
    reject(result.error().message);
  }
}

// ---- images --------------------------------------------------------------------------------

GObjectPtr<GdkPixbuf> pixbuf_of(const Image& image) {
  // The buffer must hold exactly four bytes a pixel: 2 by 3 needs 24, and another size gives an
  // empty pointer for the caller to test. Widening the width first keeps the product from being
  // computed as int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return {};
  }
  // g_bytes_new copies the pixels, so the pixbuf may outlive the Image. Rows carry no padding,
  // hence the stride of width * 4.
  const GBytesPtr bytes(g_bytes_new(image.rgba.data(), image.rgba.size()));
  return GObjectPtr<GdkPixbuf>::adopt(gdk_pixbuf_new_from_bytes(
      bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8, image.width, image.height, image.width * 4));
}

// ---- App: windows --------------------------------------------------------------------------

namespace {

// Runs `action` on the window `label` names, or answers "window not found".
template <typename Action>
auto with_window(App::Impl& impl, std::string_view label, Action action)
    -> std::invoke_result_t<Action, WindowEntry&> {
  // The result type is the action's own, which is why the lambdas below spell out their Result:
  // the error from fail must convert to it too.
  auto* window = impl.find(label);
  if (window == nullptr) return fail("window not found");
  return action(*window);
}

GtkWindow* gtk_window(const WindowEntry& w) { return GTK_WINDOW(w.widget); }

// CSS takes the colours as 0 to 255 but alpha as 0 to 1, so an alpha of 51 is written as 0.2.
std::string css_color(Rgba c) {
  return format("rgba({},{},{},{})", int{c.r}, int{c.g}, int{c.b}, c.a / 255.0);
}

GdkRGBA gdk_color(Rgba c) { return GdkRGBA{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

}  // namespace

bool App::has_window(std::string_view label) const { return impl_->find(label) != nullptr; }

Result<void> App::create_window(WindowOptions options) const {
  return impl_->create_window(std::move(options));
}

Result<void> App::show(std::string_view label) const {
  return with_window(*impl_, label, [](WindowEntry& w) -> Result<void> {
    gtk_widget_show(w.widget);
    return {};
  });
}

Result<void> App::unminimize(std::string_view label) const {
  return with_window(*impl_, label, [](WindowEntry& w) -> Result<void> {
    gtk_window_deiconify(gtk_window(w));
    return {};
  });
}

Result<void> App::focus(std::string_view label) const {
  return with_window(*impl_, label, [](WindowEntry& w) -> Result<void> {
    gtk_window_present(gtk_window(w));
    // Presenting raises the window, but the view needs the focus as well for typing to reach the
    // page.
    gtk_widget_grab_focus(GTK_WIDGET(w.view));
    return {};
  });
}

Result<void> App::close(std::string_view label) const {
  return with_window(*impl_, label, [](WindowEntry& w) -> Result<void> {
    // Goes through delete-event, so on_delete reports CloseRequested before the window is
    // destroyed. Success means the request was made, not that the window has gone.
    gtk_window_close(gtk_window(w));
    return {};
  });
}

Result<Theme> App::theme(std::string_view label) const {
  return with_window(*impl_, label, [this](WindowEntry& w) -> Result<Theme> {
    return w.theme.value_or(impl_->system_theme);
  });
}

Result<void> App::set_theme(std::string_view label, std::optional<Theme> theme) const {
  return with_window(*impl_, label, [this, theme](WindowEntry& w) -> Result<void> {
    // Storing an empty choice puts the window back on the system theme, here and in theme().
    w.theme = theme;
    // GTK3 keeps the dark preference per screen, so the last window's choice wins for all.
    const bool dark = theme.value_or(impl_->system_theme) == Theme::Dark;
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
                 dark ? TRUE : FALSE, nullptr);
    return {};
  });
}

Result<void> App::set_icon(std::string_view label, const Image& icon) const {
  return with_window(*impl_, label, [&icon](WindowEntry& w) -> Result<void> {
    auto pixbuf = pixbuf_of(icon);
    if (!pixbuf) return fail("icon is not a valid RGBA image");
    gtk_window_set_icon(gtk_window(w), pixbuf.get());
    return {};
  });
}

Result<void> App::set_background_color(std::string_view label, Rgba color) const {
  return with_window(*impl_, label, [color](WindowEntry& w) -> Result<void> {
    auto* context = gtk_widget_get_style_context(w.widget);
    // Without this removal each change of colour would leave one more provider on the style
    // context.
    if (w.background_css) {
      gtk_style_context_remove_provider(context, GTK_STYLE_PROVIDER(w.background_css.get()));
    }
    w.background_css = GObjectPtr<GtkCssProvider>::adopt(gtk_css_provider_new());
    const auto css = format("window {{ background-color: {}; }}", css_color(color));
    GErrorOut err;
    if (!gtk_css_provider_load_from_data(w.background_css.get(), css.c_str(), -1, err.out())) {
      return fail(err.message());
    }
    gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(w.background_css.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return {};
  });
}

Result<void> App::set_webview_background_color(std::string_view label, Rgba color) const {
  return with_window(*impl_, label, [color](WindowEntry& w) -> Result<void> {
    const GdkRGBA rgba = gdk_color(color);
    webkit_web_view_set_background_color(w.view, &rgba);
    return {};
  });
}

Result<void> App::set_always_on_top(std::string_view label, bool on_top) const {
  return with_window(*impl_, label, [on_top](WindowEntry& w) -> Result<void> {
    gtk_window_set_keep_above(gtk_window(w), on_top ? TRUE : FALSE);
    return {};
  });
}

Result<std::string> App::title(std::string_view label) const {
  return with_window(*impl_, label, [](WindowEntry& w) -> Result<std::string> {
    // GTK gives null for a window without a title, and a std::string must not be built from null.
    const char* t = gtk_window_get_title(gtk_window(w));
    return std::string(t != nullptr ? t : "");
  });
}

Result<bool> App::is_maximized(std::string_view label) const {
  return with_window(*impl_, label, [](WindowEntry& w) -> Result<bool> {
    return gtk_window_is_maximized(gtk_window(w)) != FALSE;
  });
}

// ---- App: events, facilities, process ------------------------------------------------------

Result<void> App::emit(std::string_view event, const nlohmann::json& payload) const {
  impl_->dispatch_event(std::nullopt, std::string(event), payload);
  return {};
}

Result<void> App::emit_to(std::string_view label, std::string_view event,
                          const nlohmann::json& payload) const {
  // The window table belongs to the main thread, so an unknown label is reported there alone. From
  // another thread the event is queued, and if no window has the label, no page receives it.
  if (on_main_thread() && impl_->find(label) == nullptr) return fail("window not found");
  impl_->dispatch_event(std::string(label), std::string(event), payload);
  return {};
}

void App::listen(std::string event, std::function<void(const nlohmann::json&)> listener) const {
  // dispatch_event copies the list under this mutex and calls the listeners after releasing it, so
  // a listener may register another one.
  std::lock_guard lock(impl_->mutex);
  impl_->listeners[std::move(event)].push_back(std::move(listener));
}

Result<void> App::set_menu(const MenuBar& menu,
                           std::function<void(std::string_view id)> on_item) const {
  return impl_->install_menu(menu, std::move(on_item));
}

Result<void> App::open_with_default_handler(std::string_view url) const {
  GErrorOut err;
  // A string_view need not end in a zero byte, so GLib gets a copy that lives until the call
  // returns.
  if (!g_app_info_launch_default_for_uri(std::string(url).c_str(), nullptr, err.out())) {
    return fail(err.message());
  }
  return {};
}

void App::notify(std::string_view title, std::string_view body) const {
  auto notification =
      GObjectPtr<GNotification>::adopt(g_notification_new(std::string(title).c_str()));
  if (!body.empty()) g_notification_set_body(notification.get(), std::string(body).c_str());
  g_application_send_notification(G_APPLICATION(impl_->gtk_app.get()), nullptr, notification.get());
}

std::vector<std::string> App::current_deep_links() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->deep_links;
}

void App::exit(int status) const {
  std::fflush(nullptr);
  std::exit(status);
}

Result<void> App::restart() const {
  auto args = process_arguments();
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until execv has read
  // them.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A successful execv replaces the process image and does not return, so text left in the stdio
  // buffers would be lost and the line after it is reached on failure alone.
  std::fflush(nullptr);
  execv("/proc/self/exe", argv.data());
  return fail(format("could not restart: {}", g_strerror(errno)));
}

void App::put_state(const char* key, std::shared_ptr<void> state) const {
  std::lock_guard lock(impl_->mutex);
  impl_->state[key] = std::move(state);
}

std::shared_ptr<void> App::get_state(const char* key) const {
  std::lock_guard lock(impl_->mutex);
  const auto found = impl_->state.find(key);
  // Null means nothing was put under this type. The key is the type's name, which is what lets
  // state<T> cast back to T.
  return found == impl_->state.end() ? nullptr : found->second;
}

// ---- builder -------------------------------------------------------------------------------

AppBuilder::AppBuilder() : app_(std::make_shared<App::Impl>()) { app_.impl()->self = app_.impl(); }

AppBuilder& AppBuilder::single_instance(
    std::function<void(const App&, std::vector<std::string>, std::string)> callback) {
  app_.impl()->on_second_instance = std::move(callback);
  return *this;
}

AppBuilder& AppBuilder::deep_link() {
  app_.impl()->deep_link_enabled = true;
  return *this;
}

AppBuilder& AppBuilder::opener(bool open_page_links) {
  app_.impl()->open_page_links = open_page_links;
  return *this;
}

AppBuilder& AppBuilder::notifications() { return *this; }

AppBuilder& AppBuilder::process() { return *this; }

AppBuilder& AppBuilder::command_handler(std::function<bool(const App&, Invocation)> handler) {
  app_.impl()->command_handler = std::move(handler);
  return *this;
}

AppBuilder& AppBuilder::setup(std::function<Result<void>(const App&)> routine) {
  app_.impl()->setup = std::move(routine);
  return *this;
}

Result<int> AppBuilder::run(AppSettings settings) {
  return app_.impl()->run(app_, std::move(settings));
}

}  // namespace talvik::platform
