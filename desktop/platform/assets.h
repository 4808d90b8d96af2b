#pragma once

#include <cstddef>
#include <map>
#include <memory>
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

// One embedded file: absolute path ("/index.html"), its Brotli-compressed bytes and the size
// they decompress to (0: not known; decoding then finds out).
struct EmbeddedAsset {
  std::string_view path;
  std::string_view compressed;
  std::size_t plain_size = 0;
};

// A file as the table stores it.
struct StoredAsset {
  std::string_view compressed;
  std::size_t plain_size = 0;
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
  // The same lookup with the file's plain size.
  [[nodiscard]] std::optional<StoredAsset> find_file(std::string_view path) const;
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] std::vector<std::string_view> paths() const;
  [[nodiscard]] const ScriptHashList& script_hashes() const { return script_hashes_; }
  // Per-page hashes of inline scripts, keyed by page path (empty: the page has none).
  [[nodiscard]] const std::map<std::string, ScriptHashList>& inline_script_hashes() const {
    return inline_script_hashes_;
  }

 private:
  std::map<std::string, StoredAsset, std::less<>> entries_;
  ScriptHashList script_hashes_;
  std::map<std::string, ScriptHashList> inline_script_hashes_;
};

// A served file's plain bytes, decoded for that one answer. Shared, never copied: the web
// view's stream reads them in place.
using AssetBytes = std::shared_ptr<const std::string>;

struct AssetResponse {
  AssetBytes body;           // decompressed bytes (HTML made valid UTF-8); never null
  std::string content_type;  // e.g. "text/javascript"
  std::string served_path;   // the table entry that answered, e.g. "/index.html"
  [[nodiscard]] std::string_view bytes() const { return *body; }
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

// Decodes a whole Brotli stream. With the plain size known, the output is allocated once at
// that size and decoded into directly (a wrong size still decodes, only slower).
[[nodiscard]] Result<std::string> brotli_decompress(std::string_view compressed,
                                                    std::size_t plain_size = 0);

// Answers requests of the internal origin from the table: the key, then key + ".html",
// key + "/index.html", then "/index.html". Every answer is decoded afresh into a buffer of its
// own; the program holds only the compressed table, never a decoded file between requests. A
// corrupt entry counts as absent. Never touches the file system. Any thread.
class AssetServer {
 public:
  explicit AssetServer(std::shared_ptr<const AssetTable> table);

  [[nodiscard]] Result<AssetResponse> serve(std::string_view request_path);

 private:
  const std::shared_ptr<const AssetTable> table_;  // never null
};

}  // namespace talvik::platform
