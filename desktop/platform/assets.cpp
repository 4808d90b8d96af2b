/*
 * Answers page requests for interface files out of a table of Brotli-compressed bytes held in
 * memory. A request path is first normalised into a key, then the server tries that key and a few
 * variants against the table, decodes the first entry that works, and labels the plain bytes with
 * a content type. The table is filled once by its constructor and afterwards only read, so
 * requests share no changing state. Failures come back as values: a missing or undecodable entry
 * moves the search on, and an error results only when every candidate is used up.
 */
#include "platform/assets.h"

#include <brotli/decode.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/gobject_ptr.h"
#include "platform/percent.h"

namespace talvik::platform {

AssetTable::AssetTable(const std::vector<EmbeddedAsset>& entries, ScriptHashList script_hashes,
                       std::map<std::string, ScriptHashList> inline_script_hashes)
    : script_hashes_(std::move(script_hashes)),
      inline_script_hashes_(std::move(inline_script_hashes)) {
  // The path is copied into the map, but the compressed bytes stay a view into the caller's
  // storage. If a path occurs twice, emplace keeps the first entry and drops the later one.
  for (const auto& entry : entries) {
    entries_.emplace(std::string(entry.path), StoredAsset{entry.compressed, entry.plain_size});
  }
}

std::optional<std::string_view> AssetTable::find(std::string_view path) const {
  const auto file = find_file(path);
  if (!file) return std::nullopt;
  return file->compressed;
}

std::optional<StoredAsset> AssetTable::find_file(std::string_view path) const {
  const auto it = entries_.find(path);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

// The views point at the map's own keys, so they must not outlive the table. They come out in
// sorted order.
std::vector<std::string_view> AssetTable::paths() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  for (const auto& [path, bytes] : entries_) out.emplace_back(path);
  return out;
}

namespace {

// Invalid UTF-8 becomes U+FFFD; everything else, NUL included, passes unchanged.
// g_utf8_make_valid would also replace NUL, so it only sees the runs between them.
std::string make_valid_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (;;) {
    const auto nul = bytes.find('\0');
    // Without a further NUL, find gives npos and substr takes the whole rest. For "a\0b" the runs
    // are "a" and "b", with the NUL put back between them.
    const auto run = bytes.substr(0, nul);
    const GCharPtr valid(g_utf8_make_valid(run.data(), static_cast<gssize>(run.size())));
    if (valid) out += valid.get();
    if (nul == std::string_view::npos) return out;
    out += '\0';
    bytes.remove_prefix(nul + 1);
  }
}

}  // namespace

std::string percent_decode_path(std::string_view path) {
  return make_valid_utf8(percent_decode(path));
}

std::string asset_lookup_key(std::string_view request_path) {
  // Stripped before decoding, so an escaped slash at the end ("%2F") is kept. "/" becomes empty
  // and then "/index.html", while "/about/" becomes "/about".
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  std::string decoded = percent_decode_path(request_path);
  if (decoded.empty()) decoded = "index.html";
  if (decoded.starts_with('/')) decoded.erase(0, 1);
  return "/" + decoded;
}

namespace {

std::optional<std::string> sniff_binary_type(std::string_view body) {
  struct Signature {
    std::string_view magic;
    std::size_t offset;
    const char* type;
  };
  // The icon signature needs its explicit length, since a plain literal would end at its first NUL
  // byte.
  static constexpr std::array<Signature, 8> signatures{{
      {"\x89PNG\r\n\x1a\n", 0, "image/png"},
      {std::string_view("\x00\x00\x01\x00", 4), 0, "image/vnd.microsoft.icon"},
      {"\xFF\xD8\xFF", 0, "image/jpeg"},
      {"GIF8", 0, "image/gif"},
      {"WEBP", 8, "image/webp"},
      {"wOF2", 0, "font/woff2"},
      {"wOFF", 0, "font/woff"},
      {"%PDF-", 0, "application/pdf"},
  }};
  for (const auto& s : signatures) {
    // The size test must come first: substr throws when the offset lies past the end of a short
    // body.
    if (body.size() >= s.offset + s.magic.size() &&
        body.substr(s.offset, s.magic.size()) == s.magic) {
      // WEBP's mark sits at byte 8 of a RIFF container, so both have to match.
      if (s.offset == 8 && !body.starts_with("RIFF")) continue;
      return s.type;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string asset_content_type(std::string_view key, std::string_view body) {
  if (auto sniffed = sniff_binary_type(body)) return *sniffed;
  const auto dot = key.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? key : key.substr(dot + 1);
  if (extension == "js") return "text/javascript";
  if (extension == "css") return "text/css";
  if (extension == "html") return "text/html";
  if (extension == "svg") return "image/svg+xml";
  return "text/html";
}

Result<std::string> brotli_decompress(std::string_view compressed, std::size_t plain_size) {
  const Owned<BrotliDecoderState, BrotliDecoderDestroyInstance> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state) return fail("out of memory");
  // Decoding straight into the answer's buffer, sized once when the plain size is known: a
  // buffer grown and copied in small steps costs far more than the decoding itself (every
  // step is fresh memory the kernel must hand over page by page).
  std::string out;
  std::size_t written = 0;
  // At least one byte, so the decoder has room to write even when the size is unknown. From size 0
  // the buffer grows 1, 65536, 131072 and so on.
  out.resize(std::max<std::size_t>(plain_size, 1));
  auto available_in = compressed.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  for (;;) {
    // Recomputed on every pass because resize may move the buffer; the input position carries over
    // instead.
    auto available_out = out.size() - written;
    auto next_out = reinterpret_cast<std::uint8_t*>(out.data() + written);
    const auto result = BrotliDecoderDecompressStream(state.get(), &available_in, &next_in,
                                                      &available_out, &next_out, nullptr);
    written = out.size() - available_out;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) {
      if (available_in != 0) return fail("trailing bytes after compressed data");
      out.resize(written);
      return out;
    }
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      out.resize(std::max<std::size_t>(out.size() * 2, 64 * 1024));
      continue;
    }
    // Truncated data ends here too: all input was supplied at once, so a request for more can't be
    // met.
    return fail("corrupt compressed data");
  }
}

// A null table becomes an empty one, letting serve use the pointer unchecked.
AssetServer::AssetServer(std::shared_ptr<const AssetTable> table)
    : table_(table ? std::move(table) : std::make_shared<const AssetTable>()) {}

Result<AssetResponse> AssetServer::serve(std::string_view request_path) {
  const std::string key = asset_lookup_key(request_path);
  // Built one at a time: most requests are answered by the first.
  constexpr std::array<std::string_view, 3> kSuffixes{"", ".html", "/index.html"};
  // One step beyond the suffixes gives the final fallback. "/about" tries "/about", "/about.html",
  // "/about/index.html", then "/index.html".
  for (std::size_t step = 0; step <= kSuffixes.size(); ++step) {
    const std::string candidate =
        step < kSuffixes.size() ? key + std::string(kSuffixes[step]) : "/index.html";
    const auto stored = table_->find_file(candidate);
    if (!stored) continue;
    // Decoded afresh for every request into a buffer of its own: the answer owns the plain
    // bytes, and the server holds nothing decoded once it has answered.
    auto plain = brotli_decompress(stored->compressed, stored->plain_size);
    if (!plain) continue;
    if (candidate.ends_with(".html")) *plain = make_valid_utf8(*plain);
    AssetResponse response;
    // Must run before the body is moved away below. The requested key decides, not the candidate:
    // "/about" has no known extension and so gets "text/html".
    response.content_type = asset_content_type(key, *plain);
    response.body = std::make_shared<const std::string>(std::move(*plain));
    response.served_path = candidate;
    return response;
  }
  return fail("asset not found: " + key);
}

}  // namespace talvik::platform
