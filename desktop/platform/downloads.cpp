#include "platform/downloads.h"

#include <fcntl.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/gobject_ptr.h"
#include "platform/text_format.h"

namespace talvik::platform {

namespace {

constexpr std::string_view kFallbackName = "download";
constexpr int kMostNumbered = 9999;

// The longest start of `text` of at most `bytes` bytes that ends between UTF-8 characters.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  auto cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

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

std::string numbered_name(std::string_view name, int n, std::size_t longest) {
  const std::string number = n == 0 ? std::string() : format(" ({})", n);
  // The extension starts at the last dot, unless that dot ends the name.
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) dot = name.size();
  auto stem = name.substr(0, dot);
  auto extension = name.substr(dot);
  if (number.size() + extension.size() >= longest) {
    // No room for any of the stem beside this "extension": cut the name as one.
    stem = name;
    extension = {};
  }
  const auto room = longest > number.size() + extension.size()
                        ? longest - number.size() - extension.size()
                        : std::size_t{0};
  return format("{}{}{}", utf8_prefix(stem, room), number, extension);
}

Result<bool> claim_new_file(const std::filesystem::path& path) {
  // O_EXCL also refuses a symbolic link, dangling or not, so the file never lands elsewhere.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    return fail(format("cannot create {}: {}", path.string(), g_strerror(errno)));
  }
  ::close(fd);
  return true;
}

ClaimPath HeldNames::claim_with(ClaimPath claim) {
  return [this, claim = std::move(claim)](const std::filesystem::path& path) -> Result<bool> {
    if (held_.contains(path)) return false;
    auto claimed = claim(path);
    if (claimed && *claimed) held_.insert(path);
    return claimed;
  };
}

void HeldNames::release(const std::filesystem::path& path) { held_.erase(path); }

Result<std::filesystem::path> free_destination(const std::filesystem::path& folder,
                                               std::string_view name, const ClaimPath& claim,
                                               std::size_t longest) {
  for (int n = 0; n <= kMostNumbered; ++n) {
    auto candidate = folder / numbered_name(name, n, longest);
    auto claimed = claim(candidate);
    if (!claimed) return std::unexpected(claimed.error());
    if (*claimed) return candidate;
  }
  return fail(format("no free name for {} in {}", name, folder.string()));
}

std::size_t longest_name_for(std::string_view uri) {
  constexpr std::string_view kInPlace[] = {"blob:", "data:"};
  for (const auto scheme : kInPlace) {
    if (uri.size() >= scheme.size() &&
        g_ascii_strncasecmp(uri.data(), scheme.data(), scheme.size()) == 0) {
      return kLongestFileName;
    }
  }
  return kLongestFileName - std::string_view(".wkdownload").size();
}

std::filesystem::path download_folder() {
  const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (xdg != nullptr && *xdg != '\0') return xdg;
  return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

namespace {

// What every download of one web context shares.
struct Downloads {
  DownloadFailed report_failure;
  HeldNames names;
};

// One download from its start to its end; owned by the WebKit download object.
struct Saving {
  std::string suggested;
  std::filesystem::path destination;  // the empty file claimed for it, its name held
  std::string refusal;                // why no destination could be taken
  std::shared_ptr<Downloads> downloads;

  // The download has ended: its name is free for later ones.
  void release() {
    if (!destination.empty()) downloads->names.release(std::exchange(destination, {}));
  }
};

Result<std::filesystem::path> choose_destination(std::string_view suggested, std::string_view uri,
                                                 HeldNames& names) {
  const auto folder = download_folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail(format("cannot make the folder {}: {}", folder.string(), error.message()));
  return free_destination(folder, safe_file_name(suggested), names.claim_with(claim_new_file),
                          longest_name_for(uri));
}

// The address the download fetches ("" when the web view gives none).
std::string_view download_uri(WebKitDownload* download) {
  WebKitURIRequest* request = webkit_download_get_request(download);
  const gchar* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  return uri != nullptr ? std::string_view(uri) : std::string_view();
}

gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, gpointer data) {
  auto* saving = static_cast<Saving*>(data);
  saving->suggested = suggested != nullptr ? suggested : "";
  auto destination =
      choose_destination(saving->suggested, download_uri(download), saving->downloads->names);
  if (!destination) {
    saving->refusal = destination.error().message;
    webkit_download_cancel(download);
    return TRUE;
  }
  saving->destination = std::move(*destination);
  GErrorOut err;
  const GCharPtr uri(g_filename_to_uri(saving->destination.c_str(), nullptr, err.out()));
  if (!uri) {
    saving->refusal = err.message();
    webkit_download_cancel(download);
    return TRUE;
  }
  // The file is ours already (claimed empty), so the download writes over it.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, uri.get());
  return TRUE;
}

void on_failed(WebKitDownload*, GError* error, gpointer data) {
  auto* saving = static_cast<Saving*>(data);
  const std::string why = !saving->refusal.empty() ? saving->refusal
                          : error != nullptr       ? std::string(error->message)
                                                   : std::string("unknown error");
  const std::string name = saving->suggested.empty() ? "(unnamed)" : saving->suggested;
  std::fprintf(stderr, "download failed: %s: %s\n", name.c_str(), why.c_str());
  // Neither the claimed empty file nor a partial one is kept.
  if (!saving->destination.empty()) {
    std::error_code ignored;
    std::filesystem::remove(saving->destination, ignored);
  }
  saving->release();
  if (saving->downloads->report_failure) saving->downloads->report_failure(name, why);
}

// "finished" also follows "failed": releasing twice is harmless.
void on_finished(WebKitDownload*, gpointer data) { static_cast<Saving*>(data)->release(); }

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  auto* saving = new Saving();
  saving->downloads = *static_cast<const std::shared_ptr<Downloads>*>(data);
  g_object_set_data_full(G_OBJECT(download), "talvik-saving", saving,
                         [](gpointer p) { delete static_cast<Saving*>(p); });
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), saving);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), saving);
  g_signal_connect(download, "finished", G_CALLBACK(on_finished), saving);
}

}  // namespace

void save_downloads_to_user_folder(WebKitWebContext* context, DownloadFailed report_failure) {
  auto downloads = std::make_shared<Downloads>();
  downloads->report_failure = std::move(report_failure);
  g_signal_connect_data(
      context, "download-started", G_CALLBACK(on_download_started),
      new std::shared_ptr<Downloads>(std::move(downloads)),
      [](gpointer p, GClosure*) { delete static_cast<std::shared_ptr<Downloads>*>(p); },
      GConnectFlags{});
}

}  // namespace talvik::platform
