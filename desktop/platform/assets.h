#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace talvik::platform {

// One source a content security policy could list, e.g. kind "script" with the text
// "'sha256-<base64>'".
struct CspHash {
  std::string kind;
  std::string text;
  friend bool operator==(const CspHash&, const CspHash&) = default;
};
using ScriptHashList = std::vector<CspHash>;

// One embedded file: absolute path ("/index.html") and its Brotli-compressed bytes.
struct EmbeddedAsset {
  std::string_view path;
  std::string_view compressed;
};

// The interface files carried inside the program. Non-owning: the bytes live in static
// storage of the generated table (or, in tests, in storage that outlives the table).
class AssetTable {
 public:
  AssetTable() = default;
  AssetTable(const std::vector<EmbeddedAsset>& entries, ScriptHashList script_hashes,
             std::map<std::string, ScriptHashList> inline_script_hashes = {});

  // Exact, case-sensitive lookup of the compressed bytes.
  [[nodiscard]] std::optional<std::string_view> find(std::string_view path) const;
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] std::vector<std::string_view> paths() const;
  [[nodiscard]] const ScriptHashList& script_hashes() const { return script_hashes_; }
  // Per-page hashes of inline scripts, keyed by page path (empty: the page has none).
  [[nodiscard]] const std::map<std::string, ScriptHashList>& inline_script_hashes() const {
    return inline_script_hashes_;
  }

 private:
  std::map<std::string, std::string_view, std::less<>> entries_;
  ScriptHashList script_hashes_;
  std::map<std::string, ScriptHashList> inline_script_hashes_;
};

struct AssetResponse {
  std::string body;          // decompressed bytes (HTML made valid UTF-8)
  std::string content_type;  // e.g. "text/javascript"
  std::string served_path;   // the table entry that answered, e.g. "/index.html"
};

// Percent-decodes a path; malformed escapes stay as written, invalid UTF-8 becomes U+FFFD.
[[nodiscard]] std::string percent_decode_path(std::string_view path);

// The lookup key for a request path (the URI's path, without query or fragment): one trailing
// "/" removed, percent-decoded, empty meaning "index.html", one leading "/" removed and then
// one put back.
[[nodiscard]] std::string asset_lookup_key(std::string_view request_path);

// Content type: sniffed from the bytes for binary formats, else from the last dot-separated
// piece of the requested key ("text/html" for anything unknown, such as a client route).
[[nodiscard]] std::string asset_content_type(std::string_view key, std::string_view body);

[[nodiscard]] Result<std::string> brotli_decompress(std::string_view compressed);

// Answers one request of the internal origin from the table: the key, then key + ".html",
// key + "/index.html", then "/index.html". Decompresses into a fresh buffer on every call; a
// corrupt entry counts as absent. Never touches the file system.
[[nodiscard]] Result<AssetResponse> serve_asset(const AssetTable& table,
                                                std::string_view request_path);

}  // namespace talvik::platform
