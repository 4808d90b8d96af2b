/*
 * Swaps a program file for new contents and restarts into it. install_executable prepares a
 * temporary file in the target's folder and renames it into place only after mode, contents, flush
 * and close have all succeeded. Fd and TempFile clean up on each early return, so a failure before
 * the rename leaves the old program untouched. exec_executable works on whatever file is at the
 * path when it is called.
 */
#include "platform/update/install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace talvik::platform::update {
namespace {

// Sole owner of a file descriptor; a negative value means there is nothing to close.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  [[nodiscard]] int get() const { return fd_; }
  // Closes now so that a failing close (a delayed write error) can be reported.
  [[nodiscard]] bool close_checked() {
    const int fd = fd_;
    // Cleared before the close, whatever its result, so the destructor cannot close the same
    // number again after another thread has been given it.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
};

// Removes the temporary file unless the installation got as far as renaming it.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  [[nodiscard]] const std::string& path() const { return path_; }
  // An empty path tells the destructor to leave the disk alone.
  void release() { path_.clear(); }

 private:
  std::string path_;
};

// Reads errno, so it must run before another call changes it. In the returns below it is evaluated
// before the destructors close and unlink.
Error os_error(std::string_view what) {
  return Error{"could not install the update: " + std::string(what) + ": " + std::strerror(errno)};
}

// A write may accept only part of the data: if 60 of 100 bytes are taken, the next round starts at
// byte 60. An interrupted call is simply repeated, and empty input succeeds at once.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

Result<void> install_executable(const std::filesystem::path& executable,
                                std::span<const std::uint8_t> bytes) {
  const auto folder = executable.parent_path();
  // A rename cannot cross file systems, hence the same folder. For "/opt/app/tool" the pattern is
  // "/opt/app/.tool.update-XXXXXX".
  const std::string pattern =
      (folder / ("." + executable.filename().string() + ".update-XXXXXX")).string();
  // mkostemp overwrites the X characters with the name it chose, so it needs a writable,
  // null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Fd out(::mkostemp(name.data(), O_CLOEXEC));
  if (out.get() < 0) return std::unexpected(os_error("cannot create a file beside the program"));
  TempFile temp(name.data());

  struct stat current {};
  // mkostemp creates the file readable and writable by its owner only, so without this step the
  // new program could not be started. If there is no old file to copy the mode from, 0755 is used.
  const mode_t mode = ::stat(executable.c_str(), &current) == 0 ? (current.st_mode & 07777) : 0755;
  if (::fchmod(out.get(), mode) != 0) return std::unexpected(os_error("cannot set its mode"));
  if (!write_all(out.get(), bytes)) return std::unexpected(os_error("cannot write it"));
  // Must come before the rename, or a crash could leave the program's name on a file whose
  // contents never reached the disk.
  if (::fsync(out.get()) != 0) return std::unexpected(os_error("cannot flush it"));
  if (!out.close_checked()) return std::unexpected(os_error("cannot close it"));
  if (::rename(temp.path().c_str(), executable.c_str()) != 0) {
    return std::unexpected(os_error("cannot replace the program"));
  }
  temp.release();

  // The rename itself must reach the disk too.
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Failure here is not reported, since the new program is already in place.
  if (dir.get() >= 0) (void)::fsync(dir.get());
  return {};
}

Result<void> exec_executable(const std::filesystem::path& executable) {
  std::string path = executable.string();
  char* const argv[] = {path.data(), nullptr};
  std::fflush(nullptr);  // buffered output would be lost with this process image
  ::execv(path.c_str(), argv);
  return fail("could not restart " + path + ": " + std::strerror(errno));
}

}  // namespace talvik::platform::update
