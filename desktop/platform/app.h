#pragma once

// The application framework the shell is built on: an application with one event loop,
// windows with one web view each (found by label), the command channel, events, the
// internal-origin file service and the desktop facilities. No GTK or WebKit type appears
// here, so the product's code stays free of them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/acl.h"
#include "platform/error.h"
#include "platform/image.h"
#include "platform/menu.h"

namespace talvik::platform {

enum class Theme { Light, Dark };

enum class NavigationDecision { Allow, Cancel };
enum class WindowEvent { CloseRequested, Destroyed };

struct WindowOptions {
  std::string label;
  std::string url;  // absolute address the web view loads
  std::string title;
  int width = 800;
  int height = 600;
  std::optional<int> min_width;
  std::optional<int> min_height;
  bool center = false;
  bool resizable = true;
  bool always_on_top = false;
  // The page draws its own title bar: no system title bar, resize edges kept.
  bool page_drawn_title_bar = false;
  std::optional<Rgba> background;
  std::optional<Image> icon;  // the application's default window icon otherwise
  bool show_menu_bar = false;
  // Called with each address the web view is about to load (main-thread).
  std::function<NavigationDecision(std::string_view url)> navigation_filter;
  std::function<void(WindowEvent)> on_event;
};

// What the internal origin answers for one path.
struct SchemeResponse {
  // The answer's own bytes, handed to the web view without a copy; never null.
  std::shared_ptr<const std::string> body;
  std::string content_type;
};
using AssetResolver = std::function<std::optional<SchemeResponse>(std::string_view path)>;

class App;

// Answers one call of the page. Safe to use from any thread; the answer is delivered on the
// UI thread. A reply dropped without an answer rejects the call.
class Reply {
 public:
  struct State;
  explicit Reply(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void resolve(nlohmann::json value) const;
  void reject(std::string message) const;
  void answer(const Result<nlohmann::json>& result) const;

 private:
  std::shared_ptr<State> state_;
};

// One of the shell's own commands as the handler sees it.
struct Invocation {
  std::string name;
  nlohmann::json args;
  Reply reply;
};

// Everything the application is built from.
struct AppSettings {
  std::string identifier;  // reverse-domain application id, also the single-instance name
  std::string product_name;
  std::string version;
  std::vector<WindowOptions> windows;  // created when the event loop starts
  std::string internal_scheme = "talvik";
  std::string internal_host = "localhost";
  // Debug builds may load the interface from a development server counted as local.
  std::optional<std::string> dev_server_origin;
  AssetResolver assets;
  std::shared_ptr<const AccessPolicy> access_policy;
  std::optional<Image> default_window_icon;
  std::vector<std::string> deep_link_schemes;
};

class App {
 public:
  struct Impl;
  explicit App(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

  // Windows (UI thread only).
  [[nodiscard]] bool has_window(std::string_view label) const;
  [[nodiscard]] Result<void> create_window(WindowOptions options) const;
  [[nodiscard]] Result<void> show(std::string_view label) const;
  [[nodiscard]] Result<void> unminimize(std::string_view label) const;
  [[nodiscard]] Result<void> focus(std::string_view label) const;
  [[nodiscard]] Result<void> close(std::string_view label) const;  // as the close button
  [[nodiscard]] Result<Theme> theme(std::string_view label) const;
  [[nodiscard]] Result<void> set_theme(std::string_view label, std::optional<Theme> theme) const;
  [[nodiscard]] Result<void> set_icon(std::string_view label, const Image& icon) const;
  [[nodiscard]] Result<void> set_background_color(std::string_view label, Rgba color) const;
  [[nodiscard]] Result<void> set_webview_background_color(std::string_view label, Rgba color) const;
  [[nodiscard]] Result<void> set_always_on_top(std::string_view label, bool on_top) const;
  [[nodiscard]] Result<std::string> title(std::string_view label) const;
  [[nodiscard]] Result<bool> is_maximized(std::string_view label) const;

  // Events to the page: every window, or one by label. Any thread.
  [[nodiscard]] Result<void> emit(std::string_view event, const nlohmann::json& payload) const;
  [[nodiscard]] Result<void> emit_to(std::string_view label, std::string_view event,
                                     const nlohmann::json& payload) const;
  // Shell-side listeners of the framework's own events ("deep-link://new-url").
  void listen(std::string event, std::function<void(const nlohmann::json& payload)> listener) const;

  // The menu bar, shown in windows created with show_menu_bar; `on_item` gets custom ids.
  [[nodiscard]] Result<void> set_menu(const MenuBar& menu,
                                      std::function<void(std::string_view id)> on_item) const;

  // Opens a web or mail address with the desktop's default handler (no scope check here).
  [[nodiscard]] Result<void> open_with_default_handler(std::string_view url) const;
  void notify(std::string_view title, std::string_view body) const;
  // The addresses that opened the application (its launch and later opens).
  [[nodiscard]] std::vector<std::string> current_deep_links() const;

  // Process: end now with a status, or start the running executable anew in this process.
  [[noreturn]] void exit(int status) const;
  [[nodiscard]] Result<void> restart() const;

  // Managed state: one shared object per type, installed before the loop runs.
  template <typename T>
  void manage(std::shared_ptr<T> state) const {
    put_state(typeid(T).name(), std::static_pointer_cast<void>(std::move(state)));
  }
  template <typename T>
  [[nodiscard]] std::shared_ptr<T> state() const {
    return std::static_pointer_cast<T>(get_state(typeid(T).name()));
  }

  [[nodiscard]] const std::shared_ptr<Impl>& impl() const { return impl_; }

 private:
  void put_state(const char* key, std::shared_ptr<void> state) const;
  [[nodiscard]] std::shared_ptr<void> get_state(const char* key) const;
  std::shared_ptr<Impl> impl_;
};

// Builds and runs the application. The facilities are registered in the order the shell
// chooses; handlers are installed once.
class AppBuilder {
 public:
  AppBuilder();
  // A second launch hands its arguments and working directory here, then exits 0.
  AppBuilder& single_instance(
      std::function<void(const App&, std::vector<std::string> args, std::string cwd)> callback);
  // Addresses of the configured schemes opened while running arrive as the event
  // "deep-link://new-url" (to the page and to shell-side listeners).
  AppBuilder& deep_link();
  // Page-link option: link clicks meant for a new window (target "_blank", Control or Shift)
  // with http, https, mailto or tel open with the desktop's default handler.
  AppBuilder& opener(bool open_page_links);
  AppBuilder& notifications();
  AppBuilder& process();
  template <typename T>
  AppBuilder& manage(std::shared_ptr<T> state) {
    app_.manage(std::move(state));
    return *this;
  }
  // Returns true when it handled (or took over) the call; false gives
  // "command {cmd} not found".
  AppBuilder& command_handler(std::function<bool(const App&, Invocation)> handler);
  // Runs once when the loop has started and the declared windows exist; an error ends the
  // process with status 101.
  AppBuilder& setup(std::function<Result<void>(const App&)> routine);

  // Builds the application and runs its event loop until the last window has closed.
  // Returns the process's exit status; errors of the build are returned, not printed.
  [[nodiscard]] Result<int> run(AppSettings settings);

  [[nodiscard]] const App& app() const { return app_; }

 private:
  App app_;
};

}  // namespace talvik::platform
