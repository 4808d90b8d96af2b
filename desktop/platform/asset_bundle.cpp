#include "platform/asset_bundle.h"

#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/owned.h"

namespace talvik::platform {

Result<std::string> brotli_compress(std::string_view plain) {
  const Owned<BrotliEncoderState, BrotliEncoderDestroyInstance> state(
      BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
  if (!state) return fail("out of memory");
  // A file is decoded each time the page asks for it. With literals coded by context the large
  // scripts decode at about three quarters of the speed, for some 2.5% less stored size.
  const bool configured =
      BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_QUALITY, BROTLI_MAX_QUALITY) &&
      BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_DISABLE_LITERAL_CONTEXT_MODELING, 1) &&
      BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_SIZE_HINT,
                                static_cast<std::uint32_t>(std::min<std::size_t>(
                                    plain.size(), std::numeric_limits<std::uint32_t>::max())));
  if (!configured) return fail("brotli compression failed");
  std::string out(std::max<std::size_t>(BrotliEncoderMaxCompressedSize(plain.size()), 64), '\0');
  std::size_t written = 0;
  auto available_in = plain.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(plain.data());
  for (;;) {
    auto available_out = out.size() - written;
    auto next_out = reinterpret_cast<std::uint8_t*>(out.data() + written);
    if (!BrotliEncoderCompressStream(state.get(), BROTLI_OPERATION_FINISH, &available_in, &next_in,
                                     &available_out, &next_out, nullptr)) {
      return fail("brotli compression failed");
    }
    written = out.size() - available_out;
    if (BrotliEncoderIsFinished(state.get())) break;
    out.resize(out.size() * 2);
  }
  out.resize(written);
  return out;
}

std::string script_hash_text(std::string_view plain) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), digest.data());
  // Base64 of 32 bytes is 44 characters plus the terminator EVP_EncodeBlock writes.
  std::array<unsigned char, 45> base64{};
  const int length = EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(digest.size()));
  return "'sha256-" +
         std::string(reinterpret_cast<const char*>(base64.data()),
                     static_cast<std::size_t>(length)) +
         "'";
}

namespace {

Result<std::string> read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot read " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return fail("cannot read " + file.string());
  return std::move(content).str();
}

}  // namespace

Result<AssetBundle> bundle_directory(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    return fail(dir.string() + " is not a directory (build the interface first)");
  }
  AssetBundle bundle;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    auto plain = read_file(it->path());
    if (!plain) return std::unexpected(plain.error());
    auto compressed = brotli_compress(*plain);
    if (!compressed) return std::unexpected(compressed.error());
    const std::string path = "/" + it->path().lexically_relative(dir).generic_string();
    if (path.ends_with(".js")) bundle.script_hashes.push_back({"script", script_hash_text(*plain)});
    bundle.files.push_back({path, std::move(*compressed), plain->size()});
  }
  if (ec) return fail("cannot list " + dir.string() + ": " + ec.message());
  std::ranges::sort(bundle.files, {}, &BundledFile::path);
  std::ranges::sort(bundle.script_hashes, {}, &CspHash::text);
  return bundle;
}

std::vector<EmbeddedAsset> bundle_entries(const AssetBundle& bundle) {
  std::vector<EmbeddedAsset> entries;
  entries.reserve(bundle.files.size());
  for (const auto& file : bundle.files) {
    entries.push_back({file.path, file.compressed, file.plain_size});
  }
  return entries;
}

namespace {

// A C++ string literal for arbitrary bytes: printable ASCII as is, everything else as a
// three-digit octal escape (octal escapes never swallow a following digit beyond three).
void append_literal(std::string& out, std::string_view bytes) {
  constexpr std::size_t line_width = 96;
  out += '"';
  std::size_t column = 0;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\' && c != '?') {
      out += c;
      column += 1;
    } else {
      out += '\\';
      out += static_cast<char>('0' + ((u >> 6) & 7));
      out += static_cast<char>('0' + ((u >> 3) & 7));
      out += static_cast<char>('0' + (u & 7));
      column += 4;
    }
    if (column >= line_width) {
      out += "\"\n    \"";
      column = 0;
    }
  }
  out += '"';
}

}  // namespace

std::string render_embedded_source(const AssetBundle& bundle) {
  std::string out =
      "// Generated by talvik_embed_assets from the built interface. Do not edit.\n"
      "#include \"src/embedded_assets.h\"\n\n"
      "#include <string_view>\n#include <vector>\n\n"
      "namespace talvik {\nnamespace {\n\n";
  for (std::size_t i = 0; i < bundle.files.size(); ++i) {
    out += "constexpr std::string_view kFile" + std::to_string(i) + "{";
    append_literal(out, bundle.files[i].compressed);
    out += ", " + std::to_string(bundle.files[i].compressed.size()) + "};\n";
  }
  out += "\n}  // namespace\n\nconst platform::AssetTable& embedded_assets() {\n";
  out +=
      "  static const platform::AssetTable table(\n      std::vector<platform::EmbeddedAsset>{\n";
  for (std::size_t i = 0; i < bundle.files.size(); ++i) {
    out += "          {";
    append_literal(out, bundle.files[i].path);
    out +=
        ", kFile" + std::to_string(i) + ", " + std::to_string(bundle.files[i].plain_size) + "},\n";
  }
  out += "      },\n      platform::ScriptHashList{\n";
  for (const auto& hash : bundle.script_hashes) {
    out += "          {";
    append_literal(out, hash.kind);
    out += ", ";
    append_literal(out, hash.text);
    out += "},\n";
  }
  out +=
      "      },\n      {{\"/index.html\", {}}});\n  return table;\n}\n\n}  // namespace talvik\n";
  return out;
}

}  // namespace talvik::platform
