#pragma once

// Colours and raw images as the shell and its configuration pass them around.

#include <cstdint>
#include <vector>

#include "platform/error.h"

namespace talvik::platform {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Raw RGBA pixels, rows from the top, 4 bytes a pixel.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Decodes PNG (or any format the image loader knows) into RGBA.
[[nodiscard]] Result<Image> decode_image(const std::vector<std::uint8_t>& encoded);

}  // namespace talvik::platform
