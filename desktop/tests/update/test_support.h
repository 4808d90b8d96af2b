#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace talvik::test {

// A fresh folder under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a program with arguments (no shell) and answers its exit status.
int run(const std::vector<std::string>& argv);

void write_file(const std::filesystem::path& file, const std::string& content);
[[nodiscard]] std::string read_file(const std::filesystem::path& file);
[[nodiscard]] std::vector<std::uint8_t> bytes_of(const std::string& text);
[[nodiscard]] std::string base64(const std::string& text);

// A Minisign key pair made by the minisign tool, without a password.
struct SigningKey {
  std::filesystem::path public_file;
  std::filesystem::path secret_file;

  static SigningKey generate(const std::filesystem::path& folder, const std::string& name);
  // Base64 of the ".pub" text: the form the configuration carries.
  [[nodiscard]] std::string setting() const;
  // Signs `file` with the trusted comment given and answers the ".minisig" text.
  [[nodiscard]] std::string sign(const std::filesystem::path& file,
                                 const std::string& trusted_comment, bool legacy = false) const;
};

// A test CA and a server certificate for 127.0.0.1 signed by it.
struct TestCertificates {
  std::filesystem::path ca_file;
  std::filesystem::path cert_file;
  std::filesystem::path key_file;

  static TestCertificates make(const std::filesystem::path& folder);
};

// The loopback HTTPS file server, stopped when destroyed.
class HttpsServer {
 public:
  HttpsServer(const TestCertificates& certificates, const std::filesystem::path& root,
              const std::filesystem::path& request_log);
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;
  ~HttpsServer();
  [[nodiscard]] std::string url(const std::string& path) const;

 private:
  pid_t pid_ = -1;
  int stdin_fd_ = -1;
  int port_ = 0;
};

// A loopback port on which nothing listens.
[[nodiscard]] int closed_port();

}  // namespace talvik::test
