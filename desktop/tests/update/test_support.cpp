/*
 * Provides what the update tests stand on: temporary folders, child processes, minisign keys and
 * signatures, throwaway certificates and a local HTTPS server. External programs are started
 * through posix_spawn with an argument vector, and a failed tool run throws std::runtime_error
 * through require, so a test stops at the cause. Keys and certificates are held as file paths,
 * which means the folder they were made in must outlive their use. The server process is tied to
 * its object by a pipe and a process id.
 */
#include "test_support.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sodium.h>

extern char** environ;

namespace talvik::test {
namespace {

// The returned pointers point into argv's strings, so argv must stay alive and unchanged while
// they are used. The closing null pointer marks the end of the list for posix_spawn.
std::vector<char*> c_argv(std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (auto& arg : argv) out.push_back(arg.data());
  out.push_back(nullptr);
  return out;
}

void require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "talvik-update-XXXXXX").string();
  require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int run(const std::vector<std::string>& argv) {
  auto args = argv;
  auto cargs = c_argv(args);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Keep test output clean: the tools' chatter goes nowhere.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Death by a signal gives -1 just like a failed spawn, so a result of 0 means the program ran
  // and exited normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void write_file(const std::filesystem::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  require(static_cast<bool>(out), "cannot write " + file.string());
}

// A file that can't be opened reads as an empty string, without an error.
std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

std::string base64(const std::string& text) {
  // The encoded length includes a terminating NUL, which the resize below cuts off: the 9 bytes of
  // "not a key" need 12 characters plus 1.
  std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                    text.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.find('\0'));
  return out;
}

SigningKey SigningKey::generate(const std::filesystem::path& folder, const std::string& name) {
  SigningKey key{folder / (name + ".pub"), folder / (name + ".key")};
  require(run({TALVIK_MINISIGN, "-G", "-W", "-p", key.public_file.string(), "-s",
               key.secret_file.string()}) == 0,
          "minisign -G failed");
  return key;
}

std::string SigningKey::setting() const { return base64(read_file(public_file)); }

std::string SigningKey::sign(const std::filesystem::path& file, const std::string& trusted_comment,
                             bool legacy) const {
  const auto signature = file.string() + ".minisig";
  std::vector<std::string> argv{
      TALVIK_MINISIGN, "-S", "-s",         secret_file.string(), "-t", trusted_comment, "-x",
      signature,       "-m", file.string()};
  if (legacy) argv.insert(argv.begin() + 2, "-l");
  require(run(argv) == 0, "minisign -S failed");
  return read_file(signature);
}

TestCertificates TestCertificates::make(const std::filesystem::path& folder) {
  TestCertificates c{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
  const auto ca_key = (folder / "ca.key").string();
  const auto csr = (folder / "server.csr").string();
  const auto ext = folder / "server.ext";
  // Clients reach the server by IP address, so the certificate must carry that address as a
  // subject alternative name.
  write_file(ext, "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
  const std::string openssl = TALVIK_OPENSSL;
  require(run({openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
               "-nodes", "-keyout", ca_key, "-out", c.ca_file.string(), "-days", "2", "-subj",
               "/CN=Talvik Test CA"}) == 0 &&
              run({openssl, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                   "-keyout", c.key_file.string(), "-out", csr, "-subj", "/CN=127.0.0.1"}) == 0 &&
              run({openssl, "x509", "-req", "-in", csr, "-CA", c.ca_file.string(), "-CAkey", ca_key,
                   "-CAcreateserial", "-out", c.cert_file.string(), "-days", "2", "-extfile",
                   ext.string()}) == 0,
          "openssl failed");
  return c;
}

HttpsServer::HttpsServer(const TestCertificates& certificates, const std::filesystem::path& root,
                         const std::filesystem::path& request_log) {
  int in[2];
  int out[2];
  // Close-on-exec keeps the pipe ends out of other programs the tests start. A stray copy of in[1]
  // in one of them would hold the server's input open after the destructor closes it.
  require(::pipe2(in, O_CLOEXEC) == 0 && ::pipe2(out, O_CLOEXEC) == 0, "pipe failed");
  std::vector<std::string> argv{TALVIK_NODE,
                                TALVIK_TEST_SERVER,
                                certificates.cert_file.string(),
                                certificates.key_file.string(),
                                root.string(),
                                request_log.string()};
  auto cargs = c_argv(argv);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const int rc = posix_spawn(&pid_, cargs[0], &actions, nullptr, cargs.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  stdin_fd_ = in[1];
  require(rc == 0, "cannot start node");
  // The server prints its port as its first line. If it exits before that, read meets end of file,
  // because the parent has closed its own copy of out[1]; the line is then empty, atoi gives 0 and
  // the check throws.
  std::string line;
  char ch = 0;
  while (::read(out[0], &ch, 1) == 1 && ch != '\n') line.push_back(ch);
  ::close(out[0]);
  port_ = std::atoi(line.c_str());
  require(port_ > 0, "the test server did not start");
}

HttpsServer::~HttpsServer() {
  if (stdin_fd_ >= 0) ::close(stdin_fd_);  // the server ends when its input closes
  // The check matters because kill with -1 would signal every process the user may signal. waitpid
  // then reaps the child so that no zombie is left.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::string HttpsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

int closed_port() {
  // Binding with port 0 lets the kernel choose a free port, getsockname reads it back, and the
  // socket is closed without ever listening.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace talvik::test
