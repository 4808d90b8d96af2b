/*
 * Drives WebKitWebDriver over HTTP on the loopback address and runs helper programs for the tests.
 * A session picks a port, spawns the driver on it, then repeats the request that opens a browser
 * until some HTTP answer comes back. The session id from that answer goes into the path of each
 * later command, so scripts, navigation and address queries need a constructed session that is ok.
 * Commands go through one request function, which turns transport failures and unreadable replies
 * into a zero status or a null value.
 */
#include "webdriver.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <thread>

extern char** environ;

namespace talvik::testing {

namespace {

// The port is left at zero in the bind, so the kernel assigns an unused one, which getsockname
// then reads back. The socket is closed again so that the driver can listen there itself.
int free_port() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Needs at least the program name in argv. The pointers refer to the caller's strings, which
// outlive the call, and the list must end in a null pointer. posix_spawnp searches PATH and
// returns an error number on failure, mapped here to -1.
pid_t spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

// libcurl may deliver one body in several pieces, so each is appended. Returning anything but the
// full byte count would make it abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// The condition is tested before the clock, so it runs at least once even with a zero limit. A
// slow call of it is not interrupted, so the wait can outlast the limit.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + test::patience(limit);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

int run_to_exit(const std::vector<std::string>& argv, std::chrono::seconds limit) {
  const pid_t pid = spawn(argv);
  if (pid < 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + test::patience(limit);
  int status = 0;
  // WNOHANG makes waitpid answer 0 while the child still runs, which leaves room to check the
  // deadline between polls.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The blocking wait reaps the killed child, so no zombie stays behind.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A program ended by a signal has no exit status and also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

WebDriverSession::WebDriverSession(const std::string& binary,
                                   const std::vector<std::string>& args) {
  port_ = free_port();
  driver_ = spawn({TALVIK_WEBDRIVER, "--port=" + std::to_string(port_)});
  if (driver_ < 0) {
    error_ = "cannot start " TALVIK_WEBDRIVER;
    return;
  }
  const nlohmann::json capabilities = {
      {"capabilities",
       {{"alwaysMatch", {{"webkitgtk:browserOptions", {{"binary", binary}, {"args", args}}}}}}}};
  // The driver listens once it has started; a busy machine may take a while.
  const bool answered = eventually(
      [&] {
        long status = 0;
        auto answer = request("POST", "/session", &capabilities, &status);
        if (status == 0) return false;  // not listening yet
        // Any HTTP answer ends the polling, even a refusal. Then session_ stays empty, so ok() is
        // false, and error_ holds the driver's whole reply.
        if (answer.contains("value") && answer["value"].contains("sessionId")) {
          session_ = answer["value"]["sessionId"].get<std::string>();
        } else {
          error_ = answer.dump();
        }
        return true;
      },
      std::chrono::seconds(60));
  if (!answered) error_ = "WebKitWebDriver never listened on port " + std::to_string(port_);
}

// The session is deleted first because that request needs the driver alive; only then is the
// driver told to stop and waited for.
WebDriverSession::~WebDriverSession() {
  if (!session_.empty()) request("DELETE", "/session/" + session_, nullptr);
  if (driver_ > 0) {
    kill(driver_, SIGTERM);
    waitpid(driver_, nullptr, 0);
  }
}

nlohmann::json WebDriverSession::request(const std::string& method, const std::string& path,
                                         const nlohmann::json* body, long* status) {
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  std::string response;
  const std::string url = "http://127.0.0.1:" + std::to_string(port_) + path;
  // CURLOPT_POSTFIELDS keeps only the pointer, so this string has to live until the transfer is
  // done.
  const std::string payload = body != nullptr ? body->dump() : std::string();
  std::unique_ptr<curl_slist, SlistDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/json"));
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  if (body != nullptr) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, payload.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response);
  // Opening a session starts the whole browser, which a busy machine does slowly.
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS,
                   static_cast<long>(test::patience(std::chrono::seconds(90)).count()));
  // Stays 0 when no HTTP exchange completed, which the constructor reads as a reason to try again.
  long code = 0;
  if (curl_easy_perform(curl.get()) == CURLE_OK) {
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
  }
  if (status != nullptr) *status = code;
  // With exceptions switched off, a body that is not JSON, such as an empty one, comes back as
  // discarded and is answered as null.
  auto parsed = nlohmann::json::parse(response, nullptr, false);
  return parsed.is_discarded() ? nlohmann::json() : parsed;
}

nlohmann::json WebDriverSession::run_async(const std::string& script) {
  const nlohmann::json body = {{"script", script}, {"args", nlohmann::json::array()}};
  auto answer = request("POST", "/session/" + session_ + "/execute/async", &body);
  return answer.value("value", nlohmann::json());
}

nlohmann::json WebDriverSession::url() {
  return request("GET", "/session/" + session_ + "/url", nullptr).value("value", nlohmann::json());
}

void WebDriverSession::navigate(const std::string& address) {
  const nlohmann::json body = {{"url", address}};
  request("POST", "/session/" + session_ + "/url", &body);
}

std::string channel_call_script(const std::string& cmd, const nlohmann::json& args) {
  const nlohmann::json call = {{"cmd", cmd}, {"args", args}};
  // The call is pasted in as JSON, which is also a valid JavaScript literal, so quotes in
  // arguments stay escaped. The key is added inside the page, where it lives. An undefined result
  // becomes a marker text, since JSON would drop the field and the answer would lose its "ok".
  return "const done = arguments[arguments.length - 1];"
         "const call = " +
         call.dump() +
         ";"
         "call.key = window.__TALVIK_IPC__ && window.__TALVIK_IPC__.key;"
         "window.webkit.messageHandlers.talvik.postMessage(call)"
         ".then(v => done({ok: v === undefined ? '<undefined>' : v}),"
         " e => done({error: e.message}));";
}

}  // namespace talvik::testing
