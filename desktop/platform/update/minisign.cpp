/*
 * Parses Minisign keys and signatures and checks packages against them with libsodium.
 * verify_package runs the whole chain: it parses the signature text, has verify check the key id,
 * the package signature and the global signature, and then looks for the version in the trusted
 * comment. That order matters, because the comment means something only once the global signature
 * has tied it to the key. The parsers check decoded lengths before cutting fields out at fixed
 * offsets.
 */
#include "platform/update/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

namespace talvik::platform::update {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
// The final space belongs to the prefix: Signature::parse cuts off exactly this length, and a
// leftover space would change the signed text.
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

void ensure_sodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Fails only when no entropy source exists; verification itself needs none.
    [[maybe_unused]] const int ready = sodium_init();
  });
}

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
  // An upper bound: four characters give three bytes, and the extra three cover an incomplete
  // group. A key line of 56 characters gets 45 bytes of room for its 42.
  std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
  std::size_t len = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium stops at the first foreign character and still reports
  // success, so the end must be compared too. Nothing is skipped: even a trailing newline makes
  // the text invalid.
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(len);
  return out;
}

// Splits into lines, dropping a trailing "\r" of each and a final empty line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  // The lines are views into the text and must not outlive it. "a\r\nb\n" gives "a" and "b"; only
  // one final empty line is dropped, so "a\n\n" keeps an empty second line.
  for (auto part : std::views::split(text, '\n')) {
    std::string_view line(part.begin(), part.end());
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The source must hold at least N bytes; whatever follows them is ignored, so callers can pass
// everything from an offset onwards.
template <std::size_t N>
void copy_into(std::array<std::uint8_t, N>& to, std::span<const std::uint8_t> from) {
  std::ranges::copy(from.first(N), to.begin());
}

}  // namespace

Result<PublicKey> PublicKey::parse(std::string_view text) {
  const auto lines = lines_of(text);
  if (lines.size() != 2 || !lines[0].starts_with(kUntrustedPrefix)) {
    return fail("the update public key is not a Minisign public key");
  }
  const auto raw = decode_base64(lines[1]);
  // The 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, which gives the
  // offsets 2 and 10 below.
  if (!raw || raw->size() != 42 || (*raw)[0] != 'E' || (*raw)[1] != 'd') {
    return fail("the update public key is not a Minisign Ed25519 public key");
  }
  PublicKey key;
  const std::span<const std::uint8_t> bytes(*raw);
  copy_into(key.key_id, bytes.subspan(2));
  copy_into(key.key, bytes.subspan(10));
  return key;
}

// There are two layers of Base64: this one wraps the whole text, and parse then decodes the key
// line inside it.
Result<PublicKey> PublicKey::from_setting(std::string_view base64_text) {
  const auto text = decode_base64(base64_text);
  if (!text) return fail("the update public key is not valid Base64");
  return parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
}

Result<Signature> Signature::parse(std::string_view text) {
  const auto lines = lines_of(text);
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) ||
      !lines[2].starts_with(kTrustedPrefix)) {
    return fail("the update signature is not a Minisign signature");
  }
  const auto sig = decode_base64(lines[1]);
  const auto global = decode_base64(lines[3]);
  // The 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature. The global
  // signature is the bare 64 bytes without a header.
  if (!sig || sig->size() != 74 || !global || global->size() != 64) {
    return fail("the update signature is not a Minisign signature");
  }
  Signature s;
  const std::string_view alg(reinterpret_cast<const char*>(sig->data()), 2);
  if (alg == "ED") {
    s.prehashed = true;
  } else if (alg != "Ed") {
    return fail("the update signature uses an unsupported algorithm");
  }
  const std::span<const std::uint8_t> bytes(*sig);
  copy_into(s.key_id, bytes.subspan(2));
  copy_into(s.signature, bytes.subspan(10));
  // Must stay byte for byte what was signed, because verify feeds it into the global signature
  // check.
  s.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  copy_into(s.global_signature, std::span<const std::uint8_t>(*global));
  return s;
}

Result<void> verify(const PublicKey& key, const Signature& signature,
                    std::span<const std::uint8_t> data) {
  ensure_sodium();
  // Gives a wrong key its own message. A matching id proves nothing by itself; the signature
  // checks below do that.
  if (key.key_id != signature.key_id) {
    return fail("the update was signed with a different key");
  }
  bool valid = false;
  if (signature.prehashed) {
    // The digest length is part of the hash's input, so it must be the full 64 bytes the signer
    // used; a shorter digest would not be a prefix of it.
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    valid = crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(),
                                        key.key.data()) == 0;
  } else {
    valid = crypto_sign_verify_detached(signature.signature.data(), data.data(), data.size(),
                                        key.key.data()) == 0;
  }
  if (!valid) return fail("the update signature does not match the package");

  // The global signature covers the 64 signature bytes followed by the trusted comment, so a
  // 20-byte comment makes an 84-byte message. A comment taken from another signature therefore
  // fails here.
  std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global.data(), global.size(),
                                  key.key.data()) != 0) {
    return fail("the trusted comment of the update signature has been altered");
  }
  return {};
}

// Compares whole fields, so version "1.2" is not found in "version:1.2.3". A version that itself
// contains a space or tab can never match.
bool names_version(std::string_view trusted_comment, std::string_view version) {
  const std::string wanted = "version:" + std::string(version);
  for (auto field : std::views::split(trusted_comment, ' ')) {
    for (auto part : std::views::split(std::string_view(field.begin(), field.end()), '\t')) {
      if (std::string_view(part.begin(), part.end()) == wanted) return true;
    }
  }
  return false;
}

Result<void> verify_package(const PublicKey& key, std::string_view signature_text,
                            std::span<const std::uint8_t> data, std::string_view version) {
  const auto signature = Signature::parse(signature_text);
  if (!signature) return std::unexpected(signature.error());
  if (auto verified = verify(key, *signature, data); !verified) return verified;
  // A package with a valid signature for another version is refused here, so an old package cannot
  // pass under a new version number.
  if (!names_version(signature->trusted_comment, version)) {
    return fail("the update signature does not name version " + std::string(version));
  }
  return {};
}

}  // namespace talvik::platform::update
