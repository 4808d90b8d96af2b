#pragma once

#include <memory>

namespace talvik::platform {

// Frees a C handle with its library's own function.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* handle) const {
    Free(handle);
  }
};

// Sole owner of a C handle: `Owned<GBytes, g_bytes_unref>`, `Owned<CURL, curl_easy_cleanup>`.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace talvik::platform
