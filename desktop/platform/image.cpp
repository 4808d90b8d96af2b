/*
 * Turns encoded image bytes into tightly packed RGBA rows by feeding them whole to a
 * GdkPixbufLoader, forcing an alpha channel and dropping any padding between rows.
 */
#include "platform/image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/gobject_ptr.h"
#include "platform/text_format.h"

namespace talvik::platform {

Result<Image> decode_image(const std::vector<std::uint8_t>& encoded) {
  auto loader = GObjectPtr<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new());
  GErrorOut err;
  if (!gdk_pixbuf_loader_write(loader.get(), encoded.data(), encoded.size(), err.out()) ||
      !gdk_pixbuf_loader_close(loader.get(), err.out())) {
    return fail(format("could not decode image: {}", err.message()));
  }
  GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (decoded == nullptr) return fail("could not decode image");
  // The loader keeps ownership of `decoded`. This call makes a new four-channel copy that is ours
  // to release, and it is what lets the row length below be width * 4.
  auto pixbuf = GObjectPtr<GdkPixbuf>::adopt(gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0));
  Image image;
  image.width = gdk_pixbuf_get_width(pixbuf.get());
  image.height = gdk_pixbuf_get_height(pixbuf.get());
  const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf.get()));
  const auto row = static_cast<std::size_t>(image.width) * 4;
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf.get());
  image.rgba.reserve(row * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Rows start `stride` bytes apart, which can be more than `row`, so each one is copied on its
    // own.
    const guchar* start = pixels + static_cast<std::size_t>(y) * stride;
    image.rgba.insert(image.rgba.end(), start, start + row);
  }
  return image;
}

}  // namespace talvik::platform
