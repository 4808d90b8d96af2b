#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace talvik::platform::update {

using KeyId = std::array<std::uint8_t, 8>;

// A Minisign Ed25519 public key.
struct PublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};

  // The text of a ".pub" file: an "untrusted comment:" line, then the Base64 key line.
  [[nodiscard]] static Result<PublicKey> parse(std::string_view text);
  // The form the built-in configuration carries: the whole ".pub" text, Base64-encoded.
  [[nodiscard]] static Result<PublicKey> from_setting(std::string_view base64_text);
};

// A ".minisig" file.
struct Signature {
  bool prehashed = false;  // "ED": the signature covers BLAKE2b-512 of the file; "Ed": the file
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};

  [[nodiscard]] static Result<Signature> parse(std::string_view text);
};

// Checks `data` against `signature` and the trusted comment against its global signature.
[[nodiscard]] Result<void> verify(const PublicKey& key, const Signature& signature,
                                  std::span<const std::uint8_t> data);

// Whether the trusted comment carries the field "version:{version}" (fields are separated
// by spaces or tabs), which ties the signed package to the release it is announced as.
[[nodiscard]] bool names_version(std::string_view trusted_comment, std::string_view version);

// The whole check of a downloaded package: `signature_text` (a ".minisig" file) must verify
// `data` with `key`, and its trusted comment must name `version`.
[[nodiscard]] Result<void> verify_package(const PublicKey& key, std::string_view signature_text,
                                          std::span<const std::uint8_t> data,
                                          std::string_view version);

}  // namespace talvik::platform::update
