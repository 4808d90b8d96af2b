/*
 * Downloads one HTTPS resource into memory, using a fresh libcurl easy handle per call. https_get
 * configures the handle and blocks in curl_easy_perform, while curl passes the body piece by piece
 * to write_body, which collects it in a Sink on https_get's stack. The outcome is then judged in
 * order: size limit, transfer error, HTTP status. The body is handed out only if all three pass.
 */
#include "platform/update/https_fetch.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "platform/owned.h"

namespace talvik::platform::update {
namespace {

using CurlEasy = Owned<CURL, curl_easy_cleanup>;

struct Sink {
  std::vector<std::uint8_t> body;
  std::size_t max_bytes = 0;
  bool too_large = false;
};

// Returning anything but n tells curl the write failed. The limit counts the total: with max_bytes
// 10 and 8 bytes held, a piece of 2 still fits and a piece of 3 is refused whole.
std::size_t write_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  if (sink->body.size() + n > sink->max_bytes) {
    sink->too_large = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body.insert(sink->body.end(), data, data + n);
  return n;
}

void ensure_curl() {
  // Downloads may start on several threads at once; call_once makes the later ones wait until the
  // global setup is done.
  static std::once_flag once;
  std::call_once(once, [] { (void)curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Result<std::vector<std::uint8_t>> https_get(const std::string& url, const FetchOptions& options) {
  ensure_curl();
  // Declared before the handle: curl may use both until curl_easy_cleanup.
  Sink sink{.body = {}, .max_bytes = options.max_bytes, .too_large = false};
  char error[CURL_ERROR_SIZE] = {};
  CurlEasy curl(curl_easy_init());
  if (!curl) return fail("could not start a download");

  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // runs on a worker thread
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connect_timeout.count()));
  curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(options.timeout.count()));
  // A transfer that stalls (under 1 KiB/s for a minute) ends long before the overall limit.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1024L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
  // Lets curl refuse early when the server announces the length; write_body covers answers whose
  // length is not known beforehand. For curl 0 means no limit, but write_body then still refuses
  // the first byte.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
  curl_easy_setopt(h, CURLOPT_USERAGENT, options.user_agent.c_str());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  const std::string ca_file = options.ca_file ? options.ca_file->string() : std::string();
  if (options.ca_file) curl_easy_setopt(h, CURLOPT_CAINFO, ca_file.c_str());

  const CURLcode rc = curl_easy_perform(h);
  // Tested before the general error, because a stop by write_body reaches us only as a write
  // error, which would hide the real reason.
  if (sink.too_large || rc == CURLE_FILESIZE_EXCEEDED) {
    return fail(url + " is larger than " + std::to_string(options.max_bytes) + " bytes");
  }
  if (rc != CURLE_OK) {
    return fail("could not fetch " + url + ": " +
                (error[0] != '\0' ? error : curl_easy_strerror(rc)));
  }
  // Curl counts a completed 404 answer as success, so the status needs its own check.
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status >= 300) {
    return fail("could not fetch " + url + ": HTTP status " + std::to_string(status));
  }
  // The body is a member of a local, not a local itself, so without the move it would be copied.
  return std::move(sink.body);
}

}  // namespace talvik::platform::update
