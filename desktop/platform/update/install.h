#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/error.h"

namespace talvik::platform::update {

// Replaces `executable` with `bytes`: writes a new file beside it with the same mode, flushes
// it to disk, renames it over the old one and flushes the folder, so a crash leaves either
// the old or the new program, never a torn one.
[[nodiscard]] Result<void> install_executable(const std::filesystem::path& executable,
                                              std::span<const std::uint8_t> bytes);

// Replaces the running process with `executable` (no arguments). Returns only on failure.
[[nodiscard]] Result<void> exec_executable(const std::filesystem::path& executable);

}  // namespace talvik::platform::update
