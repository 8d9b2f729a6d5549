#include "platform/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

namespace gx {

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

// Every kind, with what it may be. The bounds are far above what the program
// writes there; a larger file is not one of its own. XML nesting is bounded by
// the XML parser itself (100 elements deep), which refuses a deeper document.
const StoredFileRule kRules[] = {
    /* kSettings */ {"settings file", 1 * kMiB, false, false, 16},
    /* kUserStore */ {"user store", 16 * kMiB, false, false, 0},
    /* kLegacyUserStore */ {"old user defaults file", 16 * kMiB, false, false, 0},
    /* kSdkUserDefaults */ {"publisher SDK user defaults", 4 * kMiB, false, false, 8},
    /* kSdkKeychain */ {"publisher SDK keychain file", 1 * kMiB, false, false, 8},
    /* kVersionRecord */ {"version record", 64 * kKiB, false, false, 8},
    /* kHandedNotification */ {"handed-over notification", 64 * kKiB, false, false, 0},
    /* kSystemRelease */ {"system release file", 64 * kKiB, true, false, 0},
    /* kDeviceAttribute */ {"device attribute", 64, false, true, 0},
    /* kPickedPicture */ {"picked picture", 256 * kMiB, true, false, 0},
};

std::mutex& reportedMutex() {
  static std::mutex mutex;
  return mutex;
}

std::set<std::string>& reportedPaths() {
  static std::set<std::string> paths;
  return paths;
}

const char* typeName(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

StoredFileRead refusal(std::string reason) {
  StoredFileRead read;
  read.status = StoredFileStatus::kRefused;
  read.reason = std::move(reason);
  return read;
}

struct ReadRules {
  std::uint64_t maxBytes;
  bool followsLinks;
  bool device;
};

StoredFileRead readUnder(const std::string& path, const ReadRules& rules, std::string* bytes) {
  bytes->clear();
  // O_NONBLOCK: opening a FIFO (or a device) never waits for the other side.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (rules.followsLinks ? 0 : O_NOFOLLOW);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return StoredFileRead{};
    if (errno == ELOOP) return refusal("a symbolic link");
    return refusal(std::string("cannot be opened (") + std::strerror(errno) + ")");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return refusal("cannot be examined");
  }
  const bool regular = S_ISREG(info.st_mode);
  if (!regular && !(rules.device && S_ISCHR(info.st_mode))) {
    ::close(fd);
    return refusal(typeName(info.st_mode));
  }
  const std::string tooLarge = "larger than " + std::to_string(rules.maxBytes) + " bytes";
  // The stated size refuses a huge file unread; a device's is not believed.
  if (regular && !rules.device && static_cast<std::uint64_t>(info.st_size) > rules.maxBytes) {
    ::close(fd);
    return refusal(tooLarge);
  }
  // One byte past the bound tells a file that is longer than it said.
  const std::size_t room = static_cast<std::size_t>(rules.maxBytes) + 1;
  std::size_t initial = room;
  if (regular && !rules.device) initial = static_cast<std::size_t>(info.st_size) + 1;
  bytes->resize(initial);
  std::size_t done = 0;
  for (;;) {
    if (done == bytes->size()) {
      if (bytes->size() >= room) break;
      bytes->resize(std::min(room, bytes->size() * 2));
    }
    const ssize_t n = ::read(fd, &(*bytes)[done], bytes->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      bytes->clear();
      return refusal(error == EAGAIN ? "would wait for its writer" : std::string("cannot be read (") +
                                                                          std::strerror(error) + ")");
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done > rules.maxBytes) {
    bytes->clear();
    return refusal(tooLarge);
  }
  bytes->resize(done);
  StoredFileRead read;
  read.status = StoredFileStatus::kOk;
  return read;
}

}  // namespace

const StoredFileRule& storedFileRule(StoredFileKind kind) { return kRules[static_cast<int>(kind)]; }

StoredFileRead readStoredFile(const std::string& path, StoredFileKind kind, std::string* bytes) {
  const StoredFileRule& rule = storedFileRule(kind);
  StoredFileRead read = readUnder(path, {rule.maxBytes, rule.followsLinks, rule.device}, bytes);
  if (read.ok() && rule.maxJsonNesting > 0 && !jsonNestingWithin(*bytes, rule.maxJsonNesting)) {
    bytes->clear();
    read = refusal("nested deeper than " + std::to_string(rule.maxJsonNesting) + " levels");
  }
  if (read.refused()) {
    std::lock_guard<std::mutex> lock(reportedMutex());
    if (reportedPaths().insert(path).second) {
      read.report = std::string(rule.what) + " " + path + " is refused (" + read.reason +
                    "); it is left as it is and not read";
    }
  }
  return read;
}

StoredFileRead readStoredFile(const std::string& path, std::uint64_t maxBytes, std::string* bytes) {
  return readUnder(path, {maxBytes, false, false}, bytes);
}

bool jsonNestingWithin(const std::string& text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool writeStoredFile(const std::string& path, const std::string& bytes, unsigned mode, bool sync) {
  const std::string temp = path + ".tmp";
  // Whatever sits at the temporary name (a crash's leftover, or a link or FIFO
  // planted there) goes first; the new file must be one this call created.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0;  // the umask may have narrowed it
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  ok = ok && (!sync || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

void resetStoredFileReports() {
  std::lock_guard<std::mutex> lock(reportedMutex());
  reportedPaths().clear();
}

}  // namespace gx
