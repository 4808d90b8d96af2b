#pragma once

// Files a page saves (an object URL behind an `<a download>` link, or an answer the web view
// cannot show) land in the user's download folder under the name the page gave. A name
// already taken gets a free one ("report (1).pdf"), so nothing is overwritten; a name longer
// than the file system allows is shortened. A download that fails is reported on standard
// error in one line and to the user through `report_failure`.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/error.h"

typedef struct _WebKitWebContext WebKitWebContext;

namespace talvik::platform {

// The longest file name, in bytes, the usual Linux file systems take (NAME_MAX).
inline constexpr std::size_t kLongestFileName = 255;

// The suggested name as one plain file name inside the folder: no folder part, no control
// characters, not hidden; "download" when nothing is left.
[[nodiscard]] std::string safe_file_name(std::string_view suggested);

// The name with " (n)" before its extension: "report.pdf", 2 -> "report (2).pdf". The whole
// stays within `longest` bytes: the part before the extension is cut on a UTF-8 character
// boundary (the whole name, where the extension leaves no room).
[[nodiscard]] std::string numbered_name(std::string_view name, int n,
                                        std::size_t longest = kLongestFileName);

// What trying to take one path for a new file found: taken for us (true), already there
// (false), or any other failure as its own text.
using ClaimPath = std::function<Result<bool>(const std::filesystem::path&)>;

// Creates `path` as a new, empty file, only if nothing (not even a dangling symbolic link) is
// there yet: the check and the creation are one step, so two downloads never take one name.
[[nodiscard]] Result<bool> claim_new_file(const std::filesystem::path& path);

// The names this process's downloads are writing, held from the moment one is chosen until
// its download ends. The web view deletes the empty file claimed for a download just before
// it writes the file, so for that moment the folder alone would show the name as free, and a
// second download of the same name would take it too. UI thread only.
class HeldNames {
 public:
  // `claim`, except that a held name counts as already there; a name it takes is held.
  [[nodiscard]] ClaimPath claim_with(ClaimPath claim);
  void release(const std::filesystem::path& path);

 private:
  std::set<std::filesystem::path> held_;
};

// Takes the first of `name`, "name (1)", "name (2)"... in `folder` that `claim` gets, each
// within `longest` bytes.
[[nodiscard]] Result<std::filesystem::path> free_destination(
    const std::filesystem::path& folder, std::string_view name, const ClaimPath& claim,
    std::size_t longest = kLongestFileName);

// The longest name a download from `uri` can be saved under. The web view writes a download
// fetched over the network to "{name}.wkdownload" first and renames it when done, so that name
// must fit too; object and data URLs are written in place.
[[nodiscard]] std::size_t longest_name_for(std::string_view uri);

// The user's download folder (XDG), or ~/Downloads where none is set.
[[nodiscard]] std::filesystem::path download_folder();

// Called on the UI thread with the suggested file name and why it was not saved.
using DownloadFailed = std::function<void(std::string_view name, std::string_view reason)>;

// Sends every download of the context's web views to the download folder. UI thread, once.
void save_downloads_to_user_folder(WebKitWebContext* context, DownloadFailed report_failure);

}  // namespace talvik::platform
