#include "src/lib.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/channel.h"
#include "platform/tasks.h"
#include "platform/text_format.h"
#include "src/auth_store.h"
#include "src/config/app_context.h"
#include "src/embedded_assets.h"
#include "src/link_window.h"
#include "src/menu.h"
#include "src/theme_icon.h"
#include "src/updater.h"
#include "src/window_chrome.h"

namespace talvik {

namespace {

constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;
constexpr int kFatalStatus = 101;

[[noreturn]] void fatal(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::exit(kFatalStatus);
}

// Builds the application context on its own thread with an 8 MiB stack (the context and the
// asset table are large) while the calling thread waits.
std::optional<config::AppContext> build_context_on_thread() {
  struct Job {
    std::optional<config::AppContext> context;
  } job;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextStackBytes);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attr,
      [](void* data) -> void* {
        pthread_setname_np(pthread_self(), "app-context");
        auto* pending = static_cast<Job*>(data);
        auto built = config::buildAppContext(embedded_assets());
        if (built) {
          pending->context = std::move(*built);
        } else {
          std::fprintf(stderr, "%s\n", built.error().message.c_str());
        }
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attr);
  if (created != 0) {
    fatal(platform::format("unable to create thread with 8MiB stack: {}", std::strerror(created)));
  }
  pthread_join(thread, nullptr);
  return std::move(job.context);
}

constexpr std::string_view kInternalOrigin = "talvik://localhost";

// The development server, whose pages development builds load and count as the app's.
std::optional<std::string> dev_server_origin(const config::AppContext& context) {
#ifdef TALVIK_DEV_SERVER
  return context.config.dev_url.origin();
#else
  (void)context;
  return std::nullopt;
#endif
}

// Where the declared window's page is served from: the internal origin, or in development
// builds the local development server.
std::string window_address(const config::AppContext& context, const std::string& url) {
  const std::string path = url == "index.html" ? "/" : "/" + url;
  return dev_server_origin(context).value_or(std::string(kInternalOrigin)) + path;
}

platform::WindowOptions window_options(const config::AppContext& context,
                                       const config::WindowSpec& spec) {
  platform::WindowOptions options;
  options.label = spec.label;
  options.url = window_address(context, spec.url);
  options.title = spec.title;
  options.width = static_cast<int>(spec.width);
  options.height = static_cast<int>(spec.height);
  if (spec.min_width) options.min_width = static_cast<int>(*spec.min_width);
  if (spec.min_height) options.min_height = static_cast<int>(*spec.min_height);
  options.center = spec.center;
  options.resizable = spec.resizable;
  options.always_on_top = spec.always_on_top;
  options.page_drawn_title_bar = spec.title_bar_style == config::TitleBarStyle::Overlay;
  options.background = spec.background_color;
  options.show_menu_bar = spec.label == kMainWindow;
  if (spec.label == kMainWindow) {
    // The main window only ever shows the app. A file or link dropped on it that the page does
    // not take would otherwise replace the app (and its unsaved input) with that file or web
    // page, or save the file; links meant for a new window are opened outside before this.
    options.navigation_filter = [dev_origin =
                                     dev_server_origin(context)](std::string_view address) {
      return platform::keeps_app_pages(address, kInternalOrigin, dev_origin)
                 ? platform::NavigationDecision::Allow
                 : platform::NavigationDecision::Cancel;
    };
  }
  return options;
}

platform::AppSettings app_settings(config::AppContext context) {
  platform::AppSettings settings;
  settings.identifier = context.config.identifier;
  settings.product_name = context.config.product_name;
  settings.version = context.config.version;
  for (const auto& spec : context.config.windows) {
    if (spec.create) settings.windows.push_back(window_options(context, spec));
  }
  settings.dev_server_origin = dev_server_origin(context);
  settings.assets = [server = std::make_shared<platform::AssetServer>(
                         std::make_shared<const platform::AssetTable>(std::move(context.assets)))](
                        std::string_view path) -> std::optional<platform::SchemeResponse> {
    auto served = server->serve(path);
    if (!served) return std::nullopt;
    return platform::SchemeResponse{std::move(served->body), std::move(served->content_type)};
  };
  settings.access_policy =
      std::make_shared<const platform::AccessPolicy>(std::move(context.access_policy));
  settings.default_window_icon = std::move(context.default_window_icon);
  if (auto schemes = config::deep_link_schemes(context.config.plugins)) {
    settings.deep_link_schemes = std::move(*schemes);
  }
  return settings;
}

// The deep-link facility's new-URL event: bring the main window forward when the payload
// reads as a list of URLs; the page reads the URLs itself.
void on_deep_link(const platform::App& app, const nlohmann::json& payload) {
  if (!payload.is_array()) return;
  for (const auto& url : payload) {
    if (!url.is_string()) return;
  }
  focus_main(app);
}

platform::Result<void> setup(const platform::App& app) {
  const platform::App handle = app;
  handle.listen("deep-link://new-url",
                [handle](const nlohmann::json& payload) { on_deep_link(handle, payload); });
  if (auto installed = menu::install(handle); !installed) return installed;
  if (auto coloured = window_chrome::apply(handle); !coloured) return coloured;
  if (auto update = handle.state<updater::Handle>()) {
    updater::Handle task = *update;
    task.emit = [handle](std::string_view event, const nlohmann::json& payload) {
      (void)handle.emit(event, payload);
    };
    updater::spawn(std::move(task));
  }
  return {};
}

// What the update task and the update commands share: the configured source and key, the
// running version and program, and the application-wide slot (empty at start).
updater::Handle update_handle(const config::AppContext& context) {
  updater::Handle update;
  update.slot = std::make_shared<updater::PendingSlot>();
  if (auto settings = config::updater_settings(context.config.plugins)) {
    update.settings = {settings->endpoint, settings->public_key};
  }
  update.environment.running_version = context.config.version;
  // Resolved now: once an update renamed a new program over it, this link names the old one.
  std::error_code ignored;
  update.environment.executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
#if defined(TALVIK_TEST_BUILD) && defined(TALVIK_UPDATE_TEST_CA)
  update.environment.test_ca_file = TALVIK_UPDATE_TEST_CA;
#endif
  return update;
}

// A body without a value answers null.
CommandResult as_null(const platform::Result<void>& done) {
  if (!done) return std::unexpected(done.error());
  return nlohmann::json(nullptr);
}

bool handle_command(const platform::App& app, platform::Invocation call) {
  const auto bodies = command_bodies(app);
  const platform::Reply reply = call.reply;
  return dispatch_command(
      call.name, call.args, bodies, [reply](const CommandResult& result) { reply.answer(result); },
      [](std::function<void()> task) { platform::spawn_task(std::move(task)); });
}

}  // namespace

void focus_main(const platform::App& app) {
  if (!app.has_window(kMainWindow)) return;
  (void)app.show(kMainWindow);
  (void)app.unminimize(kMainWindow);
  (void)app.focus(kMainWindow);
}

CommandBodies command_bodies(const platform::App& app) {
  CommandBodies bodies;
  // Session token store (keychain).
  bodies.read_session_token = []() -> CommandResult {
    auto token = auth_store::read_session_token();
    if (!token) return std::unexpected(token.error());
    return *token ? nlohmann::json(std::move(**token)) : nlohmann::json(nullptr);
  };
  bodies.write_session_token = [](const std::string& token) {
    return as_null(auth_store::write_session_token(token));
  };
  bodies.clear_session_token = [] { return as_null(auth_store::clear_session_token()); };
  // Theme icon.
  bodies.set_theme_icon = [app](const std::string& theme) {
    return as_null(theme_icon::set_theme_icon(app, theme));
  };
  // Bank-link window.
  bodies.open_link_window = [app](const std::string& url) {
    return as_null(link_window::open_link_window(app, url));
  };
  bodies.close_link_window = [app]() -> CommandResult {
    link_window::close(app);
    return nlohmann::json(nullptr);
  };
  // Updates.
  if (auto update = app.state<updater::Handle>()) {
    bodies.pending_update = [update]() -> CommandResult {
      const auto version = updater::pending_update(*update->slot);
      return version ? nlohmann::json(*version) : nlohmann::json(nullptr);
    };
    bodies.install_update = [update]() -> CommandResult {
      auto installed = updater::install_update(*update);
      if (!installed) return std::unexpected(installed.error());
      return nlohmann::json(nullptr);
    };
  } else {
    bodies.pending_update = [] { return not_available(); };
    bodies.install_update = [] { return not_available(); };
  }
  return bodies;
}

int run() {
  platform::AppBuilder builder;
  builder.single_instance(
      [](const platform::App& app, std::vector<std::string>, std::string) { focus_main(app); });
  builder.deep_link();
  builder.opener(/*open_page_links=*/true);
  builder.notifications();
  builder.process();
  builder.command_handler(handle_command);
  builder.setup(setup);

  auto context = build_context_on_thread();
  if (!context) fatal("the generated application context failed during its creation");
  builder.manage(std::make_shared<updater::Handle>(update_handle(*context)));

  auto status = builder.run(app_settings(std::move(*context)));
  if (!status)
    fatal(platform::format("error while running application: {}", status.error().message));
  return *status;
}

}  // namespace talvik
