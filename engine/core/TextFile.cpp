/*
 * Reads a whole regular file into memory under a byte limit and reports failure as a result value
 * with a message. readTextFile opens first and then checks type and size on the open descriptor,
 * so the checks apply to the very file that is read. The size only sets the first buffer; the read
 * loop finds the real end.
 */
#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

TextFileResult failure(const std::string& path, TextFileError error, const std::string& what) {
  TextFileResult r;
  r.error = error;
  r.message = path + ": " + what;
  return r;
}

// Uses a larger unit only when it divides evenly: 4194304 gives "4 MiB", 1572864 gives "1536 KiB"
// and 1500 gives "1500 bytes".
std::string sizeText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

/// Closes a descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

TextFileResult readTextFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a pipe with no writer cannot hang; the type is checked next.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    // Saved at once, because later library calls may change errno.
    const int e = errno;
    if (e == ENOENT || e == ENOTDIR) return failure(path, TextFileError::NotFound, "no such file");
    return failure(path, TextFileError::Unreadable, std::string("cannot be opened: ") + std::strerror(e));
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0)
    return failure(path, TextFileError::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) {
    const char* kind = S_ISDIR(info.st_mode)    ? "a directory"
                       : S_ISCHR(info.st_mode)  ? "a character device"
                       : S_ISBLK(info.st_mode)  ? "a block device"
                       : S_ISFIFO(info.st_mode) ? "a pipe"
                       : S_ISSOCK(info.st_mode) ? "a socket"
                                                : "not a regular file";
    return failure(path, TextFileError::NotRegular,
                   std::string("is ") + kind + ", not a regular file; only regular files are read");
  }
  const std::string limit = "larger than the limit of " + sizeText(maxBytes);
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return failure(path, TextFileError::TooLarge, "is " + std::to_string(info.st_size) + " bytes, " + limit);
  // A file may grow while it is read: read at most one byte past the limit to tell.
  TextFileResult r;
  // The spare byte lets the read that reports the end happen without growing: a 100-byte file
  // fills 100 of 101 bytes, then read returns 0.
  r.text.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t used = 0;
  while (true) {
    // A full buffer must grow before reading, since a read of zero bytes would look like the end
    // of the file.
    if (used == r.text.size()) {
      if (used > maxBytes) return failure(path, TextFileError::TooLarge, "grew while read, " + limit);
      // With a limit of 10000, a full buffer of 101 bytes grows to 4298 and then to 10001, never
      // further.
      r.text.resize(std::min(maxBytes + 1, used * 2 + 4096));
    }
    const ssize_t n = ::read(file.fd, r.text.data() + used, r.text.size() - used);
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so it is tried again.
      if (errno == EINTR) continue;
      return failure(path, TextFileError::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > maxBytes) return failure(path, TextFileError::TooLarge, "grew while read, " + limit);
  r.text.resize(used);
  return r;
}

}  // namespace engine
