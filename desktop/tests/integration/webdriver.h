#pragma once

// A minimal WebDriver client for driving the real shell through WebKitWebDriver: start the
// driver, open a session that launches the shell binary, run scripts in its page.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "patience.h"

namespace talvik::testing {

class WebDriverSession {
 public:
  // Starts WebKitWebDriver and a session whose browser is `binary`, started with `args`.
  explicit WebDriverSession(const std::string& binary, const std::vector<std::string>& args = {});
  ~WebDriverSession();
  WebDriverSession(const WebDriverSession&) = delete;
  WebDriverSession& operator=(const WebDriverSession&) = delete;

  [[nodiscard]] bool ok() const { return !session_.empty(); }
  [[nodiscard]] const std::string& error() const { return error_; }

  // Runs an async script (the last argument is the callback) and answers its value.
  nlohmann::json run_async(const std::string& script);
  nlohmann::json url();
  void navigate(const std::string& address);

 private:
  nlohmann::json request(const std::string& method, const std::string& path,
                         const nlohmann::json* body, long* status = nullptr);

  pid_t driver_ = -1;
  int port_ = 0;
  std::string session_;
  std::string error_;
};

// Posts one call to the shell's channel from the page, with the page's per-run key, and
// answers {"ok": value} or {"error": text}.
std::string channel_call_script(const std::string& cmd, const nlohmann::json& args);

// Polls `done` until it holds or `limit` (lengthened by the timeout scale) has passed; answers
// whether it held.
bool eventually(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(30));

// Runs a program to its end and answers its exit status (-1 when it ran past `limit`, lengthened
// by the timeout scale).
int run_to_exit(const std::vector<std::string>& argv, std::chrono::seconds limit);

}  // namespace talvik::testing
