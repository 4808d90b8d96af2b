#pragma once

// Internal to the platform layer: the GTK/WebKit state behind App.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/gobject_ptr.h"
#include "platform/tasks.h"
#include "platform/text_format.h"

namespace talvik::platform {

struct Reply::State {
  WebKitScriptMessageReply* reply = nullptr;
  GObjectPtr<JSCContext> context;
  std::string cmd;
  std::atomic<bool> answered{false};

  State(WebKitScriptMessageReply* r, JSCContext* c, std::string command)
      : reply(webkit_script_message_reply_ref(r)),
        context(GObjectPtr<JSCContext>::retain(c)),
        cmd(std::move(command)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    // Answer (when nobody did: returning without an answer would resolve `undefined`) and
    // release the WebKit objects on the UI thread, whichever thread dropped the last copy.
    auto finish = [r = reply, ctx = std::move(context), unanswered = !answered.exchange(true),
                   text = format("command {} gave no answer", cmd)] {
      if (unanswered) webkit_script_message_reply_return_error_message(r, text.c_str());
      webkit_script_message_reply_unref(r);
    };
    if (on_main_thread()) {
      finish();
    } else {
      run_on_main(std::move(finish));
    }
  }
};

struct WindowEntry {
  std::string label;
  GtkWidget* widget = nullptr;  // owned by GTK's toplevel list until destroyed
  WebKitWebView* view = nullptr;
  GObjectPtr<WebKitUserContentManager> content;
  GObjectPtr<GtkCssProvider> background_css;
  std::optional<Theme> theme;
  Owned<GdkEvent, gdk_event_free> last_press;  // for start_dragging
  std::string committed_uri;  // of the document the view last committed ("" before the first)
  WindowOptions options;
};

GObjectPtr<GdkPixbuf> pixbuf_of(const Image& image);

// The arguments this process was started with (for the launch hand-over and a restart).
std::vector<std::string> process_arguments();

struct App::Impl {
  AppSettings settings;
  GObjectPtr<GtkApplication> gtk_app;
  GObjectPtr<WebKitWebContext> web_context;
  std::string run_key;
  Theme system_theme = Theme::Light;
  bool started = false;
  std::optional<Error> fatal;

  // Facilities and handlers, fixed before the loop runs.
  std::function<void(const App&, std::vector<std::string>, std::string)> on_second_instance;
  std::function<bool(const App&, Invocation)> command_handler;
  std::function<Result<void>(const App&)> setup;
  bool deep_link_enabled = false;
  bool open_page_links = false;

  // UI-thread state.
  std::map<std::string, std::unique_ptr<WindowEntry>, std::less<>> windows;
  std::function<void(std::string_view)> on_menu_item;
  // The menu bar's model, shared by every window that draws the bar; filled by install_menu.
  GObjectPtr<GMenu> menu_bar_model = GObjectPtr<GMenu>::adopt(g_menu_new());
  std::int64_t next_listener_id = 1;

  // Shared with tasks: one lock, held briefly.
  std::mutex mutex;
  std::map<std::string, std::vector<std::function<void(const nlohmann::json&)>>> listeners;
  std::vector<std::string> deep_links;
  std::map<std::string, std::shared_ptr<void>> state;

  App handle();
  std::weak_ptr<Impl> self;

  [[nodiscard]] WindowEntry* find(std::string_view label);
  [[nodiscard]] Result<void> create_window(WindowOptions options);
  [[nodiscard]] Result<int> run(const App& app, AppSettings settings);
  [[nodiscard]] Result<void> install_menu(const MenuBar& menu,
                                          std::function<void(std::string_view)> on_item);
  void dispatch_event(std::optional<std::string> label, std::string event, nlohmann::json payload);
  [[nodiscard]] bool is_local_uri(const char* uri) const;
  [[nodiscard]] bool page_hears_events(const WindowEntry& window) const;

  // Signal handlers.
  void on_startup();
  void on_activate();
  void on_open(std::vector<std::string> uris);
  void start();
  void on_message(WindowEntry& window, JSCValue* value, WebKitScriptMessageReply* reply);
  void serve(WebKitURISchemeRequest* request);
  [[nodiscard]] bool decide_policy(WindowEntry& window, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type);
  void run_operation(WindowEntry& window, const std::string& cmd, const nlohmann::json& args,
                     const GrantedAccess& access, const Reply& reply);
};

}  // namespace talvik::platform
