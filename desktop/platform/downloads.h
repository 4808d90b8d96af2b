#pragma once

// Files a page saves (an object URL behind an `<a download>` link, or an answer the web view
// cannot show) land in the user's download folder under the name the page gave. A name
// already taken gets a free one ("report (1).pdf"), so nothing is overwritten; a download
// that fails is reported on standard error in one line.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/error.h"

typedef struct _WebKitWebContext WebKitWebContext;

namespace talvik::platform {

// The suggested name as one plain file name inside the folder: no folder part, no control
// characters, not hidden; "download" when nothing is left.
[[nodiscard]] std::string safe_file_name(std::string_view suggested);

// The name with " (n)" before its extension: "report.pdf", 2 -> "report (2).pdf".
[[nodiscard]] std::string numbered_name(std::string_view name, int n);

// The first of `name`, "name (1)", "name (2)"... in `folder` that `taken` does not claim.
[[nodiscard]] Result<std::filesystem::path> free_destination(
    const std::filesystem::path& folder, std::string_view name,
    const std::function<bool(const std::filesystem::path&)>& taken);

// The user's download folder (XDG), or ~/Downloads where none is set.
[[nodiscard]] std::filesystem::path download_folder();

// Sends every download of the context's web views to the download folder. UI thread, once.
void save_downloads_to_user_folder(WebKitWebContext* context);

}  // namespace talvik::platform
