// The baseline of the start-up benchmark: a bare GTK window with one WebKit view loading the
// same built interface from the same kind of internal origin, files read from the build
// output folder. It prints the same first-call mark as a bench build of the shell.
//   talvik_bare_webview DIST_DIR [--round-trip]
// With --round-trip the page also times 1,000 calls to a handler that answers at once (the
// floor of any command round trip) and reports them on standard error.

#include <gtk/gtk.h>
#include <jsc/jsc.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

std::string dist;
// Turns true at the first script message, so the start-up mark is printed once although the page
// keeps calling.
bool marked = false;

const char* content_type(const std::string& path) {
  auto ends = [&](const char* s) { return g_str_has_suffix(path.c_str(), s); };
  if (ends(".js")) return "text/javascript";
  if (ends(".css")) return "text/css";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".png")) return "image/png";
  if (ends(".ico")) return "image/vnd.microsoft.icon";
  return "text/html";
}

// Answers requests of the talvik scheme from the folder in dist. A path with no regular file
// behind it is taken for a client-side route and gets the start page: /accounts becomes
// /index.html, and since path is rewritten along with file, content_type returns text/html for it.
void serve(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  std::string file = dist + path;
  if (!g_file_test(file.c_str(), G_FILE_TEST_IS_REGULAR)) {
    path = "/index.html";
    file = dist + path;
  }
  gchar* data = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(file.c_str(), &data, &size, nullptr)) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The stream takes over data and releases it with g_free when it is destroyed, so freeing data
  // here as well would free it twice. The request keeps its own reference to the stream; the unref
  // below drops only this one.
  GInputStream* stream =
      g_memory_input_stream_new_from_data(data, static_cast<gssize>(size), g_free);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(size), content_type(path));
  g_object_unref(stream);
}

// Answers every message with an error, so the page's promise rejects instead of staying pending.
// That is enough for timing: the script in main catches each rejection and goes on to its next
// call.
gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer) {
  if (JSCValue* result = jsc_value_object_get_property(value, "roundTrip")) {
    if (!jsc_value_is_undefined(result)) {
      gchar* json = jsc_value_to_json(result, 0);
      std::fprintf(stderr, "talvik-bench round-trip %s\n", json);
      g_free(json);
    }
    g_object_unref(result);
  }
  if (!marked) {
    marked = true;
    // The monotonic clock is shared by all processes on the machine, so shell_bench can subtract
    // the time it noted before spawning this program from the value printed here.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "talvik-bench first-call %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  }
  webkit_script_message_reply_return_error_message(reply, "not available");
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIST_DIR\n", argv[0]);
    return 2;
  }
  dist = argv[1];
  gtk_init(&argc, &argv);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "talvik", serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "talvik");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "talvik");

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "talvik",
                                                                         nullptr);
  // The signal detail after the double colon has to equal the handler name registered above, or
  // on_message is never called.
  g_signal_connect(content, "script-message-with-reply-received::talvik", G_CALLBACK(on_message),
                   nullptr);
  // Injected at document start so that the object exists before the page's own scripts look for
  // it. on_message does not read the key.
  WebKitUserScript* key =
      webkit_user_script_new("window.__TALVIK_IPC__ = Object.freeze({key: 'bench'});",
                             WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, key);
  webkit_user_script_unref(key);
  if (argc > 2 && std::string(argv[2]) == "--round-trip") {
    // 100 batches of 10 awaited calls make the 1,000. Each sample is a batch's time divided by 10,
    // so a batch of 3 ms counts as 0.3 ms per call. After sorting, samples[49] is the 50th of the
    // 100 values and samples[98] the 99th. The two-second delay gives start-up work time to finish
    // first.
    WebKitUserScript* timing = webkit_user_script_new(
        "window.addEventListener('load', () => setTimeout(async () => {"
        "  const h = window.webkit.messageHandlers.talvik, samples = [];"
        "  for (let b = 0; b < 100; b++) {"
        "    const t = performance.now();"
        "    for (let i = 0; i < 10; i++) { try { await h.postMessage({cmd: 'x'}); } catch (e) {} }"
        "    samples.push((performance.now() - t) / 10);"
        "  }"
        "  samples.sort((a, b) => a - b);"
        "  h.postMessage({roundTrip: {p50: samples[49], p99: samples[98],"
        "    mean: samples.reduce((a, b) => a + b, 0) / samples.length}}).catch(() => {});"
        "}, 2000));",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr,
        nullptr);
    webkit_user_content_manager_add_script(content, timing);
    webkit_user_script_unref(timing);
  }

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  g_object_unref(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "talvik://localhost/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
