#include "platform/downloads.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <set>
#include <system_error>

#include "platform/gobject_ptr.h"
#include "platform/text_format.h"

namespace talvik::platform {

namespace {

constexpr std::string_view kFallbackName = "download";
constexpr int kMostNumbered = 9999;

}  // namespace

std::string safe_file_name(std::string_view suggested) {
  // Leading dots would hide the file (and "." and ".." are folders); blanks at either end are
  // never meant.
  const auto first = suggested.find_first_not_of(". \t");
  if (first == std::string_view::npos) return std::string(kFallbackName);
  suggested.remove_prefix(first);
  suggested.remove_suffix(suggested.size() - 1 - suggested.find_last_not_of(" \t"));
  std::string name;
  name.reserve(suggested.size());
  for (const char c : suggested) {
    const auto byte = static_cast<unsigned char>(c);
    name.push_back(c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F ? '_' : c);
  }
  return name;
}

std::string numbered_name(std::string_view name, int n) {
  if (n == 0) return std::string(name);
  // The extension starts at the last dot, unless that dot ends the name.
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) dot = name.size();
  return format("{} ({}){}", name.substr(0, dot), n, name.substr(dot));
}

Result<std::filesystem::path> free_destination(
    const std::filesystem::path& folder, std::string_view name,
    const std::function<bool(const std::filesystem::path&)>& taken) {
  for (int n = 0; n <= kMostNumbered; ++n) {
    auto candidate = folder / numbered_name(name, n);
    if (!taken(candidate)) return candidate;
  }
  return fail(format("no free name for {} in {}", name, folder.string()));
}

std::filesystem::path download_folder() {
  const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (xdg != nullptr && *xdg != '\0') return xdg;
  return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

namespace {

// Destinations chosen for downloads still running: their files may not exist yet, and a
// second download of the same name must not pick them again. UI thread only.
std::set<std::filesystem::path>& in_flight() {
  static std::set<std::filesystem::path> paths;
  return paths;
}

bool taken(const std::filesystem::path& path) {
  if (in_flight().contains(path)) return true;
  std::error_code error;
  // A dangling link counts too: writing through it would put the file elsewhere.
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// One download from its start to its end; owned by the WebKit download object.
struct Saving {
  std::string suggested;
  std::filesystem::path destination;
  std::string refusal;  // why no destination could be chosen

  Saving() = default;
  Saving(const Saving&) = delete;
  Saving& operator=(const Saving&) = delete;
  ~Saving() { release(); }

  void release() {
    if (!destination.empty()) in_flight().erase(destination);
    destination.clear();
  }
};

Result<std::filesystem::path> choose_destination(std::string_view suggested) {
  const auto folder = download_folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail(format("cannot make the folder {}: {}", folder.string(), error.message()));
  return free_destination(folder, safe_file_name(suggested), taken);
}

gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, gpointer data) {
  auto* saving = static_cast<Saving*>(data);
  saving->suggested = suggested != nullptr ? suggested : "";
  auto destination = choose_destination(saving->suggested);
  if (!destination) {
    saving->refusal = destination.error().message;
    webkit_download_cancel(download);
    return TRUE;
  }
  GErrorOut err;
  const GCharPtr uri(g_filename_to_uri(destination->c_str(), nullptr, err.out()));
  if (!uri) {
    saving->refusal = err.message();
    webkit_download_cancel(download);
    return TRUE;
  }
  saving->destination = std::move(*destination);
  in_flight().insert(saving->destination);
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, uri.get());
  return TRUE;
}

void on_failed(WebKitDownload*, GError* error, gpointer data) {
  const auto* saving = static_cast<Saving*>(data);
  const std::string why = !saving->refusal.empty() ? saving->refusal
                          : error != nullptr       ? std::string(error->message)
                                                   : std::string("unknown error");
  const std::string name = saving->suggested.empty() ? "(unnamed)" : saving->suggested;
  std::fprintf(stderr, "download failed: %s: %s\n", name.c_str(), why.c_str());
}

void on_finished(WebKitDownload*, gpointer data) { static_cast<Saving*>(data)->release(); }

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  auto* saving = new Saving();
  g_object_set_data_full(G_OBJECT(download), "talvik-saving", saving,
                         [](gpointer p) { delete static_cast<Saving*>(p); });
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), saving);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), saving);
  g_signal_connect(download, "finished", G_CALLBACK(on_finished), saving);
}

}  // namespace

void save_downloads_to_user_folder(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace talvik::platform
