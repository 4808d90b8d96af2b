#pragma once

#include <expected>
#include <string>
#include <utility>

namespace talvik::platform {

// The error of every fallible operation: the text the page receives as the reason of a
// rejected call, or that goes to standard error for background work.
struct Error {
  std::string message;
};

template <typename T>
using Result = std::expected<T, Error>;

[[nodiscard]] inline std::unexpected<Error> fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}

}  // namespace talvik::platform
