/*
 * Builds a string by recursion over the pattern: each step copies text up to the next "{}",
 * appends one argument through an append_text overload, and passes the rest of the pattern on with
 * one argument fewer.
 */
#pragma once

// A small stand-in for std::format, which this compiler's library lacks: "{}" takes the next
// argument, "{{" and "}}" write a brace. Arguments are text or numbers.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace talvik::platform {

namespace detail {

inline void append_text(std::string& out, std::string_view text) { out.append(text); }
// Without its own overload a char would go through to_string and 'A' would come out as "65".
inline void append_text(std::string& out, char c) { out.push_back(c); }
template <typename T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, char> &&
         !std::same_as<T, bool>) void append_text(std::string& out, T value) {
  out.append(std::to_string(value));
}

// Ends the recursion. With no arguments left a "{}" stays as written, while "{{}}" still becomes
// "{}".
inline void format_rest(std::string& out, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) ++i;
    out.push_back(c);
  }
}

// Arguments left over when the pattern ends are dropped without an error.
template <typename First, typename... Rest>
void format_rest(std::string& out, std::string_view pattern, const First& first,
                 const Rest&... rest) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out.push_back(c);
      ++i;
    } else if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      append_text(out, first);
      // Only the pattern's remainder is scanned, so braces inside an inserted argument stay
      // untouched.
      format_rest(out, pattern.substr(i + 2), rest...);
      return;
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace detail

template <typename... Args>
[[nodiscard]] std::string format(std::string_view pattern, const Args&... args) {
  std::string out;
  out.reserve(pattern.size() + 16 * sizeof...(args));
  detail::format_rest(out, pattern, args...);
  return out;
}

}  // namespace talvik::platform
