#pragma once

// The build step's half of the embedded interface files: read a build output folder,
// compress every file and hash every script. Used by tools/embed_assets.cpp; free of GTK.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/error.h"

namespace talvik::platform {

struct BundledFile {
  std::string path;        // "/assets/index-abc.js"
  std::string compressed;  // Brotli
  std::size_t plain_size = 0;
};

struct AssetBundle {
  std::vector<BundledFile> files;  // sorted by path
  ScriptHashList script_hashes;    // sorted by text, one per ".js" file
};

[[nodiscard]] Result<std::string> brotli_compress(std::string_view plain);

// "'sha256-" + Base64(SHA-256(plain)) + "'".
[[nodiscard]] std::string script_hash_text(std::string_view plain);

[[nodiscard]] Result<AssetBundle> bundle_directory(const std::filesystem::path& dir);

// Table entries that point into the bundle (which must outlive them).
[[nodiscard]] std::vector<EmbeddedAsset> bundle_entries(const AssetBundle& bundle);

// C++ source defining talvik::embedded_assets() over the bundle's bytes.
[[nodiscard]] std::string render_embedded_source(const AssetBundle& bundle);

}  // namespace talvik::platform
