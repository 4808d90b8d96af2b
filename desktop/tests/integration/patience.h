#pragma once

// How long the tests wait for something to happen. Every wait is for a condition, so a generous
// deadline costs nothing when the machine is quick; a slow or busy machine (a CI runner, a
// laptop compiling other work) lengthens every deadline at once with TALVIK_TEST_TIMEOUT_SCALE,
// for example 2 or 1.5. Shared by the integration and the update tests.

#include <chrono>
#include <cstdlib>

namespace talvik::test {

// The factor from TALVIK_TEST_TIMEOUT_SCALE: a positive number, else 1.
inline double timeout_scale() {
  const char* text = std::getenv("TALVIK_TEST_TIMEOUT_SCALE");
  if (text == nullptr) return 1.0;
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  return end != text && *end == '\0' && scale > 0 ? scale : 1.0;
}

// `base` lengthened by the scale.
inline std::chrono::milliseconds patience(std::chrono::milliseconds base) {
  return std::chrono::milliseconds(
      static_cast<long long>(static_cast<double>(base.count()) * timeout_scale()));
}

}  // namespace talvik::test
