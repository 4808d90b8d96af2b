#pragma once

// Percent-escapes ("%" and two hexadecimal digits) of URLs and request paths, read one way for
// every caller.

#include <string>
#include <string_view>

namespace talvik::platform {

// The value of one hexadecimal digit of either case, or -1 for any other character.
[[nodiscard]] int hex_digit_value(char c);

// Each "%" followed by two hexadecimal digits becomes the byte they spell; anything else,
// a malformed or cut-short escape ("%zz", a final "%4") and "+" included, stays as written.
// The result is bytes: callers that need text decide what invalid UTF-8 becomes.
[[nodiscard]] std::string percent_decode(std::string_view input);

}  // namespace talvik::platform
