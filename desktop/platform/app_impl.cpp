/*
 * Runs the application: run sets up GTK and enters the loop, the startup signal prepares WebKit,
 * and the first activate or open creates the windows and calls the setup routine. Each window is
 * registered under its label, and its signal handlers look it up by that label whenever they fire.
 * Page messages are parsed, routed by the access policy and then go to a platform operation or the
 * shell's command handler. Events travel the other way, as scripts run in the pages, and also
 * reach listeners in the shell. Window state belongs to the main thread; the mutex covers
 * listeners and deep links.
 */
#include "platform/app_impl.h"

#include <jsc/jsc.h>

#include <cstdio>
#include <ctime>
#include "platform/text_format.h"

#include "platform/channel.h"
#include "platform/downloads.h"
#include "platform/launch.h"
#include "platform/tasks.h"
#include "platform/url.h"

namespace talvik::platform {

// Turns the weak self pointer, which the AppBuilder constructor fills in, into an App that shares
// ownership. Holding self strongly would be a cycle that keeps the object alive for good.
App App::Impl::handle() { return App(self.lock()); }

// The entry still belongs to the table: the pointer is good until on_destroy removes the window,
// so look it up again instead of keeping it.
WindowEntry* App::Impl::find(std::string_view label) {
  const auto found = windows.find(label);
  return found == windows.end() ? nullptr : found->second.get();
}

namespace {

// The view points into settings, so it must not outlive them.
std::optional<std::string_view> dev_origin(const AppSettings& settings) {
  if (settings.dev_server_origin) return *settings.dev_server_origin;
  return std::nullopt;
}

std::string internal_origin(const AppSettings& settings) {
  return format("{}://{}", settings.internal_scheme, settings.internal_host);
}

}  // namespace

bool App::Impl::is_local_uri(const char* uri) const {
  if (uri == nullptr) return false;
  return origin_of(uri, internal_origin(settings), dev_origin(settings)) == OriginKind::Local;
}

bool App::Impl::page_hears_events(const WindowEntry& window) const {
  // During a load the view can already name the next page while the old one is still shown, so the
  // address recorded at commit is passed along with it.
  const char* shown = webkit_web_view_get_uri(window.view);
  return hears_events(shown != nullptr ? shown : "", window.committed_uri,
                      internal_origin(settings), dev_origin(settings));
}

// ---- events --------------------------------------------------------------------------------

void App::Impl::dispatch_event(std::optional<std::string> label, std::string event,
                               nlohmann::json payload) {
  // The closure owns copies of the label, name and payload because it may run later on the main
  // thread. It holds the application weakly, so an event still queued when the application has
  // gone does nothing.
  auto deliver = [weak = self, label = std::move(label), event = std::move(event),
                  payload = std::move(payload)] {
    auto impl = weak.lock();
    if (!impl) return;
    const auto script = event_script(event, payload);
    for (auto& [name, window] : impl->windows) {
      // Without a label the event is meant for all windows.
      if (label && name != *label) continue;
      // A remote page (the bank-link window's provider) may define the dispatch function too;
      // menu actions, updates and deep links are the app's alone.
      if (!impl->page_hears_events(*window)) continue;
      // No callback is given, so a script that fails in the page is not reported here.
      webkit_web_view_evaluate_javascript(window->view, script.c_str(), -1, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
    }
    // The listeners are copied under the lock and called after its release. A listener may then
    // call listen or emit without blocking on the mutex or upsetting the list being walked. They
    // run even when a label limits the event to one window.
    std::vector<std::function<void(const nlohmann::json&)>> shell_listeners;
    {
      std::lock_guard lock(impl->mutex);
      if (auto found = impl->listeners.find(event); found != impl->listeners.end()) {
        shell_listeners = found->second;
      }
    }
    for (auto& listener : shell_listeners) listener(payload);
  };
  // On the main thread the listeners have run by the time this returns; from another thread the
  // call returns before or while they run.
  if (on_main_thread()) {
    deliver();
  } else {
    run_on_main(std::move(deliver));
  }
}

// ---- windows -------------------------------------------------------------------------------

namespace {

App::Impl* impl_of(gpointer data) { return static_cast<App::Impl*>(data); }

// Holds the label and not the entry, so a signal that arrives after the window was unregistered
// finds nothing instead of a dangling pointer.
struct ViewBinding {
  App::Impl* impl;
  std::string label;
};

WindowEntry* entry_of(gpointer data) {
  auto* binding = static_cast<ViewBinding*>(data);
  return binding->impl->find(binding->label);
}

void free_binding(gpointer data, GClosure*) { delete static_cast<ViewBinding*>(data); }

template <typename Handler>
void connect_bound(gpointer instance, const char* signal, Handler handler, App::Impl* impl,
                   const std::string& label) {
  // Each connection gets a binding of its own, which GLib frees through free_binding when the
  // handler is disconnected. Sharing one between connections would free it more than once.
  g_signal_connect_data(instance, signal, G_CALLBACK(handler), new ViewBinding{impl, label},
                        free_binding, GConnectFlags{});
}

gboolean on_script_message(WebKitUserContentManager*, JSCValue* value,
                           WebKitScriptMessageReply* reply, gpointer data) {
  auto* binding = static_cast<ViewBinding*>(data);
  if (auto* window = binding->impl->find(binding->label)) {
    binding->impl->on_message(*window, value, reply);
  } else {
    webkit_script_message_reply_return_error_message(reply, "window not found");
  }
  // TRUE tells WebKit the message is taken care of, even if the answer is given later through the
  // Reply.
  return TRUE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer data) {
  auto* binding = static_cast<ViewBinding*>(data);
  auto* window = binding->impl->find(binding->label);
  // TRUE means decide_policy has settled the matter; FALSE leaves the decision to WebKit's
  // default.
  return window != nullptr && binding->impl->decide_policy(*window, decision, type) ? TRUE : FALSE;
}

gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer data) {
  if (auto* window = entry_of(data)) {
    // GTK lends the event for the length of the handler, so a copy is kept. reset releases the
    // copy of the press before.
    window->last_press.reset(gdk_event_copy(reinterpret_cast<GdkEvent*>(event)));
  }
  return FALSE;  // the page still gets the click
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  if (auto* window = entry_of(data); window != nullptr && window->options.on_event) {
    window->options.on_event(WindowEvent::CloseRequested);
  }
  // FALSE lets GTK go on and destroy the window, so on_event is told of the request but cannot
  // refuse it.
  return FALSE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  // Earlier stages name an address that may still redirect or fail; at commit the page has really
  // changed.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  if (auto* window = entry_of(data)) {
    const char* uri = webkit_web_view_get_uri(view);
    window->committed_uri = uri != nullptr ? uri : "";
  }
}

void on_destroy(GtkWidget*, gpointer data) {
  auto* binding = static_cast<ViewBinding*>(data);
  auto found = binding->impl->windows.find(binding->label);
  if (found == binding->impl->windows.end()) return;
  // Unregister first so a new window may take the label from inside the handler.
  auto entry = std::move(found->second);
  binding->impl->windows.erase(found);
  if (entry->options.on_event) entry->options.on_event(WindowEvent::Destroyed);
}

#ifdef TALVIK_TEST_BUILD
// Destroying the window directly sends no delete-event, so this way of closing reports Destroyed
// without CloseRequested.
void on_view_close(WebKitWebView* view, gpointer) {
  if (GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view)); GTK_IS_WINDOW(top)) {
    gtk_widget_destroy(top);
  }
}
#endif

}  // namespace

// Builds the window and its view, connects the signals, registers the entry and then loads the
// page. The order matters: the signal handlers and set_background_color find the window by label,
// so loading comes after registration. A call from another thread or a label in use fails before
// anything is made.
Result<void> App::Impl::create_window(WindowOptions options) {
  if (!on_main_thread()) return fail("windows are created on the main thread");
  if (find(options.label) != nullptr) {
    return fail(format("a window with the label `{}` already exists", options.label));
  }
  auto entry = std::make_unique<WindowEntry>();
  entry->label = options.label;

  GtkWidget* widget = gtk_application_window_new(gtk_app.get());
  GtkWindow* window = GTK_WINDOW(widget);
  // The window's own menu bar only appears when realised after the menu exists; ours (below)
  // follows the shared model whenever it is filled.
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(widget), FALSE);
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_default_size(window, options.width, options.height);
  if (options.min_width || options.min_height) {
    GdkGeometry hints{};
    // A side left out becomes 0, which sets no lower bound: a min_width of 400 alone gives 400 by
    // 0.
    hints.min_width = options.min_width.value_or(0);
    hints.min_height = options.min_height.value_or(0);
    gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
  if (!options.resizable) {
    // A fixed window keeps its declared inner size.
    gtk_widget_set_size_request(widget, options.width, options.height);
  }
  // GTK sizes a fixed window from its size request and not from the default size, so the request
  // above is what counts.
  gtk_window_set_resizable(window, options.resizable ? TRUE : FALSE);
  if (options.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(window, options.always_on_top ? TRUE : FALSE);
  if (options.page_drawn_title_bar) {
    // An empty, hidden title-bar widget: client-side decorations without a title bar, so the
    // resize edges stay while the page draws its own bar.
    GtkWidget* empty_bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    // Keeps the gtk_widget_show_all at the end of this method from making the bar visible.
    gtk_widget_set_no_show_all(empty_bar, TRUE);
    gtk_window_set_titlebar(window, empty_bar);
  }
  if (options.icon) {
    // A malformed icon is passed over and the window keeps the default one, whereas App::set_icon
    // reports an error.
    if (auto pixbuf = pixbuf_of(*options.icon)) gtk_window_set_icon(window, pixbuf.get());
  }

  entry->content = GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  webkit_user_content_manager_register_script_message_handler_with_reply(
      entry->content.get(), std::string(kChannelName).c_str(), nullptr);
  const auto key_script = run_key_script(run_key);
  // Only pages of the local origin get the key: a remote page (the bank-link window) has no
  // use for it and must not learn a secret that a frame inside the main page could replay.
  const std::string internal_pages = internal_origin(settings) + "/*";
  const std::string dev_pages = settings.dev_server_origin.value_or(std::string()) + "/*";
  // WebKit reads this list up to the first null. Without a development server the second slot is
  // already null, so the meaningless dev_pages text is not used.
  const char* key_pages[] = {internal_pages.c_str(),
                             settings.dev_server_origin ? dev_pages.c_str() : nullptr, nullptr};
  // Injected at document start, so the key is in place before the page's own scripts run.
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(key_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, key_pages, nullptr));
  webkit_user_content_manager_add_script(entry->content.get(), script.get());

  // Outside a test build this stays FALSE. In one, a window qualifies only if it is made while no
  // other is registered.
  gboolean automated = FALSE;
#ifdef TALVIK_TEST_BUILD
  // Only a WebDriver session sets this; the product build never looks.
  automated = g_getenv("WEBKIT_INSPECTOR_SERVER") != nullptr && windows.empty() ? TRUE : FALSE;
#endif
  // The context and the content manager can be given to a view only when it is constructed, hence
  // g_object_new with properties.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context.get(),
                                            "user-content-manager", entry->content.get(),
                                            "is-controlled-by-automation", automated, nullptr));
  entry->view = view;
  // Colours the view itself, which shows until the page paints. The window behind it gets the
  // colour further down, once it is registered.
  if (options.background) {
    const GdkRGBA rgba{options.background->r / 255.0, options.background->g / 255.0,
                       options.background->b / 255.0, options.background->a / 255.0};
    webkit_web_view_set_background_color(view, &rgba);
  }

  // The part after the colon pair is the signal's detail, which limits the handler to messages of
  // this channel.
  const std::string signal = format("script-message-with-reply-received::{}", kChannelName);
  connect_bound(entry->content.get(), signal.c_str(), on_script_message, this, options.label);
  connect_bound(view, "decide-policy", on_decide_policy, this, options.label);
  connect_bound(view, "load-changed", on_load_changed, this, options.label);
  connect_bound(view, "button-press-event", on_button_press, this, options.label);
  connect_bound(widget, "delete-event", on_delete, this, options.label);
  connect_bound(widget, "destroy", on_destroy, this, options.label);
#ifdef TALVIK_TEST_BUILD
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), nullptr);
#endif

  if (options.show_menu_bar) {
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget* bar = gtk_menu_bar_new_from_model(G_MENU_MODEL(menu_bar_model.get()));
    // The bar keeps its natural height and the view takes all the remaining space.
    gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), GTK_WIDGET(view), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(widget), column);
  } else {
    gtk_container_add(GTK_CONTAINER(widget), GTK_WIDGET(view));
  }
  // The address, colour and label are copied out first because options is moved into the entry and
  // the entry into the table.
  const std::string url = options.url;
  const auto background = options.background;
  entry->widget = widget;
  entry->options = std::move(options);
  const std::string label = entry->label;
  windows.emplace(label, std::move(entry));
  if (background) {
    if (auto set = handle().set_background_color(label, *background); !set) return set;
  }
  webkit_web_view_load_uri(view, url.c_str());
  gtk_widget_show_all(widget);
  return {};
}

// ---- internal origin -----------------------------------------------------------------------

void App::Impl::serve(WebKitURISchemeRequest* request) {
  // Answers a request for the internal scheme. The asset resolver is asked only for addresses of
  // the internal or development origin; another host under the scheme ends in the not-found error.
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  std::optional<SchemeResponse> asset;
  // The path goes to the file service as written, malformed escapes included: its own rules
  // decode it, and an unknown path gets the page.
  if (is_local_uri(uri) && settings.assets) {
    // An address that cannot be parsed is treated as a request for "/". The path is a view into
    // parsed, which therefore has to live through the call.
    const auto parsed = parse_url(uri);
    asset = settings.assets(parsed ? std::string_view(parsed->path) : "/");
  }
  if (!asset || !asset->body) {
    const GErrorPtr error(g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", uri));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  // The stream reads the answer's bytes in place; the GBytes holds a share of them until WebKit
  // has read them (its free function may run on another thread: the count is atomic).
  using Shared = std::shared_ptr<const std::string>;
  // A shared_ptr on the heap serves as the owner: the free function deletes it when the last
  // reference to the GBytes goes, and the bytes go with it if nobody else shares them.
  auto* body = new Shared(std::move(asset->body));
  const auto size = static_cast<gint64>((*body)->size());
  GBytes* bytes = g_bytes_new_with_free_func(
      (*body)->data(), (*body)->size(), [](gpointer p) { delete static_cast<Shared*>(p); }, body);
  // Drops this function's own reference at the end; the stream holds another.
  const GBytesPtr owned_bytes(bytes);
  auto stream = GObjectPtr<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(bytes));
  auto response = GObjectPtr<WebKitURISchemeResponse>::adopt(
      webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_content_type(response.get(), asset->content_type.c_str());
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// ---- navigation ----------------------------------------------------------------------------

namespace {

// GLib returns the scheme in lower case, so HTTPS matches as well. An address that does not parse
// stays with the web view.
bool opens_externally(const char* uri) {
  GUriPtr parsed(g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr));
  if (!parsed) return false;
  const std::string_view scheme = g_uri_get_scheme(parsed.get());
  return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel";
}

}  // namespace

bool App::Impl::decide_policy(WindowEntry& window, WebKitPolicyDecision* decision,
                              WebKitPolicyDecisionType type) {
  // Other decisions, such as those on a response, stay with WebKit. The cast below is valid for
  // these two types alone.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return false;
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri == nullptr) return false;

  // This comes before the navigation filter, so a link handed to the desktop is not shown to the
  // filter. It takes a link clicked with the main button, not a script's navigation.
  if (open_page_links &&
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
      webkit_navigation_action_get_mouse_button(action) == 1) {
    const guint mods = webkit_navigation_action_get_modifiers(action);
    // A plain click on a "_blank" link arrives as a new-window action, while Control with an
    // ordinary link arrives as a navigation with the modifier set. Control together with Alt sets
    // held_other and goes on to the filter.
    const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ||
                            (mods & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) != 0;
    const bool held_other = (mods & (GDK_MOD1_MASK | GDK_SUPER_MASK | GDK_META_MASK)) != 0;
    if (new_window && !held_other && opens_externally(uri)) {
      // A failed launch is only logged: the page still does not follow the link.
      if (auto opened = handle().open_with_default_handler(uri); !opened) {
        std::fprintf(stderr, "could not open %s: %s\n", uri, opened.error().message.c_str());
      }
      webkit_policy_decision_ignore(decision);
      return true;
    }
  }
  // Asked for navigations and new windows alike. Without a filter, or when it allows the address,
  // the false below leaves the decision to WebKit.
  if (window.options.navigation_filter &&
      window.options.navigation_filter(uri) == NavigationDecision::Cancel) {
    webkit_policy_decision_ignore(decision);
    return true;
  }
  return false;
}

// ---- the command channel -------------------------------------------------------------------

void App::Impl::on_message(WindowEntry& window, JSCValue* value, WebKitScriptMessageReply* raw) {
#ifdef TALVIK_BENCH
  // The start-up benchmark's mark: the page's first script has reached the shell.
  static bool marked = false;
  // Prints the monotonic clock once per process, in nanoseconds: 3 seconds and 5 nanoseconds
  // become 3000000005.
  if (!marked) {
    marked = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "talvik-bench first-call %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  }
#endif
  // A value with no JSON form gives null, which is parsed as an empty text.
  GCharPtr json(jsc_value_to_json(value, 0));
  auto message = parse_channel_message(json ? json.get() : "");
  const std::string cmd = message ? message->cmd : std::string();
  // Made before the message is checked, so that a parse error can be sent back too; the command
  // name is then empty.
  const Reply reply(std::make_shared<Reply::State>(raw, jsc_value_get_context(value), cmd));
  if (!message) {
    reply.reject(message.error().message);
    return;
  }
  const char* uri = webkit_web_view_get_uri(window.view);
  // The caller is described from the window and its view, not from anything the message says about
  // itself.
  const Caller caller{window.label, is_local_uri(uri) ? OriginKind::Local : OriginKind::Remote,
                      uri != nullptr ? uri : ""};
  // Without a configured policy the call is still routed, against an empty one. It is static so
  // that the reference stays valid.
  static const AccessPolicy no_grants;
  const AccessPolicy& policy = settings.access_policy ? *settings.access_policy : no_grants;
  auto routed = route_call(*message, run_key, policy, caller);
  if (!routed) {
    reply.reject(routed.error().message);
    return;
  }
  // Operations of the platform are answered by run_operation and do not reach the shell's command
  // handler.
  if (routed->kind == CallKind::PlatformOperation) {
    run_operation(window, message->cmd, message->args, routed->access, reply);
    return;
  }
  // A handler that returns false after answering does no harm: the reply takes its first answer
  // and drops this one.
  if (!command_handler || !command_handler(handle(), Invocation{cmd, message->args, reply})) {
    reply.reject(format("command {} not found", cmd));
  }
}

// ---- start-up ------------------------------------------------------------------------------

namespace {

// Read once at start-up, before set_theme can write the same GTK setting; a later reading could
// return the application's own choice. A theme name such as Adwaita-dark counts as dark even if
// the preference is off.
Theme initial_system_theme() {
  gboolean prefer_dark = FALSE;
  gchar* theme_name = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &prefer_dark,
               "gtk-theme-name", &theme_name, nullptr);
  GCharPtr name(theme_name);
  const bool dark_name = name && g_str_has_suffix(name.get(), "-dark");
  return prefer_dark || dark_name ? Theme::Dark : Theme::Light;
}

#ifdef TALVIK_TEST_BUILD
// Gives the session a view that already exists, preferring the window labelled "main", and null
// when there is no window.
GtkWidget* on_automation_create_view(WebKitAutomationSession*, gpointer data) {
  auto* impl = impl_of(data);
  if (impl->windows.empty()) return nullptr;
  auto* main = impl->find("main");
  return GTK_WIDGET(main != nullptr ? main->view : impl->windows.begin()->second->view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* impl = impl_of(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, impl->settings.product_name.c_str());
  webkit_application_info_set_version(info, 0, 2, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), impl);
}
#endif

}  // namespace

// GLib emits startup once, in the first instance, ahead of activate and open. The thread is marked
// first because on_main_thread is what create_window and dispatch_event go by.
void App::Impl::on_startup() {
  mark_main_thread();
  system_theme = initial_system_theme();
  // The default context is borrowed from WebKit, so a reference is added here instead of taking
  // one over.
  web_context = GObjectPtr<WebKitWebContext>::retain(webkit_web_context_get_default());
  // A file that could not be saved is news to the user: the page has already said it is ready.
  save_downloads_to_user_folder(
      web_context.get(), [weak = self](std::string_view name, std::string_view reason) {
        if (auto impl = weak.lock()) {
          App(impl).notify("Download failed", format("{} was not saved: {}", name, reason));
        }
      });
  // Has to be in place before the first view loads an internal address. The raw this pointer
  // requires the application to outlive the context's use of the scheme.
  webkit_web_context_register_uri_scheme(
      web_context.get(), settings.internal_scheme.c_str(),
      [](WebKitURISchemeRequest* request, gpointer data) { impl_of(data)->serve(request); }, this,
      nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context.get());
  // Secure (the page needs a secure context) and CORS-enabled, never local: module scripts
  // refuse to load from a local scheme.
  webkit_security_manager_register_uri_scheme_as_secure(security, settings.internal_scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security,
                                                              settings.internal_scheme.c_str());
#ifdef TALVIK_TEST_BUILD
  webkit_web_context_set_automation_allowed(web_context.get(), TRUE);
  g_signal_connect(web_context.get(), "automation-started", G_CALLBACK(on_automation_started),
                   this);
#endif
  if (settings.default_window_icon) {
    if (auto pixbuf = pixbuf_of(*settings.default_window_icon)) {
      gtk_window_set_default_icon(pixbuf.get());
    }
  }
}

void App::Impl::start() {
  // Set before any window exists, so an activation that arrives meanwhile takes the second-launch
  // path and does not create the windows twice.
  started = true;
  // Keep the application alive while the declared windows are being made.
  g_application_hold(G_APPLICATION(gtk_app.get()));
  for (auto& options : settings.windows) {
    // The first window that fails ends the loop, and the setup routine is then skipped. Passing
    // options by value leaves the settings as they were.
    if (auto made = create_window(options); !made) {
      fatal = made.error();
      break;
    }
  }
  if (!fatal && setup) {
    if (auto done = setup(handle()); !done) fatal = done.error();
  }
  g_application_release(G_APPLICATION(gtk_app.get()));
  if (fatal) {
    // Hiding leaves the table alone, while destroying would make on_destroy erase entries under
    // this loop. run then returns the stored error in place of the status.
    for (auto& [label, window] : windows) gtk_widget_hide(window->widget);
    g_application_quit(G_APPLICATION(gtk_app.get()));
  }
}

// The first activation starts the application. Later ones come from another launch without links,
// for which the callback gets empty arguments and an empty directory.
void App::Impl::on_activate() {
  if (!started) {
    start();
  } else if (on_second_instance) {
    on_second_instance(handle(), {}, {});
  }
}

// The first opening stores its links and starts the application, so the setup routine can read
// them with current_deep_links and no event is sent. Later openings call the second-instance
// callback with all the addresses and then send the event with the matching links alone.
void App::Impl::on_open(std::vector<std::string> uris) {
  std::vector<std::string> links;
  for (const auto& uri : uris) {
    if (is_link_of(uri, settings.deep_link_schemes)) links.push_back(uri);
  }
  if (deep_link_enabled && !links.empty()) {
    // The lock ends with this block, before start and the callbacks, which may themselves ask for
    // the links. The list is replaced, so it holds the latest opening and not a history.
    std::lock_guard lock(mutex);
    deep_links = links;
  }
  if (!started) {
    start();
    return;
  }
  if (on_second_instance) on_second_instance(handle(), uris, {});
  if (deep_link_enabled && !links.empty()) {
    dispatch_event(std::nullopt, "deep-link://new-url", nlohmann::json(links));
  }
}

namespace {

void startup_cb(GApplication*, gpointer data) { impl_of(data)->on_startup(); }
void activate_cb(GApplication*, gpointer data) { impl_of(data)->on_activate(); }
void open_cb(GApplication*, GFile** files, gint count, const gchar*, gpointer data) {
  std::vector<std::string> uris;
  for (gint i = 0; i < count; ++i) {
    // g_file_get_uri returns a new string, which the pointer frees after the copy.
    GCharPtr uri(g_file_get_uri(files[i]));
    if (uri) uris.emplace_back(uri.get());
  }
  impl_of(data)->on_open(std::move(uris));
}

}  // namespace

// The kernel ends each argument with a zero byte. For "app", zero, "--x", zero the length is 8:
// the zero at 3 yields "app" and moves start to 4, and the one at 7 yields "--x". Empty arguments
// are kept.
std::vector<std::string> process_arguments() {
  std::vector<std::string> args;
  gchar* contents = nullptr;
  gsize length = 0;
  if (g_file_get_contents("/proc/self/cmdline", &contents, &length, nullptr)) {
    GCharPtr owned(contents);
    std::size_t start = 0;
    for (std::size_t i = 0; i < length; ++i) {
      if (contents[i] == '\0') {
        args.emplace_back(contents + start, i - start);
        start = i + 1;
      }
    }
  }
  // Callers use the first entry as the program's name, so the list is never empty, even if the
  // read failed.
  if (args.empty()) args.emplace_back("talvik-desktop");
  return args;
}

Result<int> App::Impl::run(const App&, AppSettings app_settings) {
  settings = std::move(app_settings);
  run_key = make_run_key();
  // Unlike gtk_init, this returns on failure, so the error can go back to the caller.
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the display");
  // GTK requires a valid identifier when the application is made, so it is checked beforehand.
  if (!g_application_id_is_valid(settings.identifier.c_str())) {
    return fail(format("invalid application identifier {}", settings.identifier));
  }
  // With HANDLES_OPEN, addresses among the arguments arrive through the open signal and a launch
  // without them through activate.
  gtk_app = GObjectPtr<GtkApplication>::adopt(
      gtk_application_new(settings.identifier.c_str(), G_APPLICATION_HANDLES_OPEN));
  g_signal_connect(gtk_app.get(), "startup", G_CALLBACK(startup_cb), this);
  g_signal_connect(gtk_app.get(), "activate", G_CALLBACK(activate_cb), this);
  g_signal_connect(gtk_app.get(), "open", G_CALLBACK(open_cb), this);

  // The program takes no options: GLib sees only the program's name and the launch's links of
  // the configured schemes, which it hands to the running instance as files to open (or opens
  // itself on a first launch). Any other argument changes nothing, so a second launch always
  // reaches the running instance and ends with status 0.
  auto args = launch_arguments(process_arguments(), deep_link_enabled ? settings.deep_link_schemes
                                                                      : std::vector<std::string>{});
  // The pointers lead into args, which must stay unchanged until the loop has ended. The closing
  // null is not counted: two arguments make three slots but a count of 2.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int status =
      g_application_run(G_APPLICATION(gtk_app.get()), static_cast<int>(args.size()), argv.data());
  // An error from start takes precedence, since g_application_quit alone would leave an ordinary
  // status.
  if (fatal) return std::unexpected(*fatal);
  return status;
}

}  // namespace talvik::platform
