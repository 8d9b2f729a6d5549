#include "platform/StoredFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace gx {

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

// The writer's temporary names: ".<name>.tolvik-XXXXXX.tmp" beside <name>, the
// X's made by mkostemps. The leading dot and the tag mark them as the writer's:
// a script's or a player's file never bears that shape by chance, so the
// start's sweep can take them and nothing else.
constexpr char kStoredTempTag[] = ".tolvik-";
constexpr char kStoredTempRandom[] = "XXXXXX";
constexpr char kStoredTempEnd[] = ".tmp";
constexpr int kStoredTempEndLength = sizeof kStoredTempEnd - 1;

// When this run began (the library's start): a temporary file changed before
// then was left by a run that has ended.
const timespec kStoredFileRunStarted = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

// ".<name>.tolvik-XXXXXX.tmp", <name> not empty, the X's letters or digits.
bool isStoredTempName(const std::string& name) {
  const std::size_t tag = sizeof kStoredTempTag - 1;
  const std::size_t random = sizeof kStoredTempRandom - 1;
  const std::size_t tail = tag + random + kStoredTempEndLength;
  if (name.size() < 2 + tail || name[0] != '.') return false;
  const std::size_t at = name.size() - tail;
  if (name.compare(at, tag, kStoredTempTag) != 0) return false;
  if (name.compare(name.size() - kStoredTempEndLength, kStoredTempEndLength, kStoredTempEnd) != 0) return false;
  for (std::size_t i = at + tag; i < at + tag + random; ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The template mkostemps fills in for a file written to `path`.
std::string storedTempTemplate(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, base) + "." + path.substr(base) + kStoredTempTag + kStoredTempRandom + kStoredTempEnd;
}


// Every kind, with what it may be. The bounds are far above what the program
// writes there, and its writers refuse a value that would pass them: a larger
// file is not one of its own. XML nesting is bounded by the XML parser itself
// (100 elements deep), which refuses a deeper document.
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
    /* kAccessToken */ {"access token file", 4 * kKiB, false, false, 0},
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

StoredFileRead failure(const char* step, int error) {
  StoredFileRead read;
  read.status = StoredFileStatus::kFailed;
  read.reason = std::string("cannot be ") + step + " now (" + std::strerror(error) + ")";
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
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return StoredFileRead{};
    if (errno == ELOOP) return refusal("a symbolic link");
    if (errno == ENXIO) return refusal("a socket or a device without a driver");
    // No descriptor or memory left, no permission now, an I/O error: the file
    // itself may be fine.
    return failure("opened", errno);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return failure("examined", error);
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
      if (error == EAGAIN) return refusal("would wait for its writer");
      return failure("read", error);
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

std::string storedFileOverBound(StoredFileKind kind, std::uint64_t bytes) {
  const std::uint64_t bound = storedFileRule(kind).maxBytes;
  if (bytes <= bound) return "";
  return "the file would be " + std::to_string(bytes) + " bytes, past its bound of " + std::to_string(bound) +
         " bytes";
}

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
  } else if (read.failed()) {
    read.report = std::string(rule.what) + " " + path + " " + read.reason + "; it is left as it is";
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

namespace {

// Writes `bytes` to a new temporary file beside `path` (its name in `*temp`);
// false (errno set, nothing left) when it could not be written whole.
bool writeStoredTemp(const std::string& path, const std::string& bytes, unsigned mode, bool sync,
                     std::string* temp) {
  // A name no other writer, and nothing planted beforehand, can hold: two
  // programs saving the same file never take each other's temporary file.
  // Its mark lets a folder's sweep know a crash's leftover.
  *temp = storedTempTemplate(path);
  const int fd = ::mkostemps(&(*temp)[0], kStoredTempEndLength, O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0;  // made owner-only; the caller's mode
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  ok = ok && (!sync || ::fsync(fd) == 0);
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp->c_str());
    errno = error;
  }
  return ok;
}

// Moves `from` to `base + suffix`, or to that name with ".1", ".2" ... when it
// is taken, never replacing a file. The name it got, or "" (errno set).
std::string moveToFreeName(const std::string& from, const std::string& base, const std::string& suffix) {
  // Bounded: a folder full of earlier asides is not walked for ever.
  constexpr int kMaxAsides = 1000;
  for (int number = 0; number < kMaxAsides; ++number) {
    const std::string aside = base + suffix + (number ? "." + std::to_string(number) : "");
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL) return "";
    // A file system without the no-replace rename: look first.
    struct stat info {};
    if (::lstat(aside.c_str(), &info) == 0) continue;
    if (::rename(from.c_str(), aside.c_str()) == 0) return aside;
    return "";
  }
  errno = EEXIST;
  return "";
}

}  // namespace

bool writeStoredFile(const std::string& path, const std::string& bytes, unsigned mode, bool sync) {
  std::string temp;
  if (!writeStoredTemp(path, bytes, mode, sync, &temp)) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
  }
  return true;
}

std::string setStoredFileAside(const std::string& path, const std::string& suffix) {
  return moveToFreeName(path, path, suffix);
}

std::string keepStoredFileCopy(const std::string& path, const std::string& bytes, const std::string& suffix) {
  std::string temp;
  if (!writeStoredTemp(path, bytes, 0600, true, &temp)) return "";
  const std::string copy = moveToFreeName(temp, path, suffix);
  if (copy.empty()) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
  }
  return copy;
}

int sweepStoredFileLeftovers(const std::string& folder) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (dirFd < 0) return 0;
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!isStoredTempName(name)) continue;
    struct stat info {};
    if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    const bool older = info.st_mtim.tv_sec < kStoredFileRunStarted.tv_sec ||
                       (info.st_mtim.tv_sec == kStoredFileRunStarted.tv_sec && info.st_mtim.tv_nsec < kStoredFileRunStarted.tv_nsec);
    if (older && ::unlinkat(dirFd, name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

std::string setRefusedStoredFileAside(const std::string& path, StoredFileKind kind, const std::string& reason,
                                      bool* moved) {
  const StoredFileRule& rule = storedFileRule(kind);
  const std::string aside = setStoredFileAside(path, ".refused");
  *moved = !aside.empty();
  if (!*moved) {
    return std::string(rule.what) + " " + path + " is refused (" + reason + ") and cannot be set aside (" +
           std::strerror(errno) + "); it is left as it is and nothing is written over it";
  }
  return std::string(rule.what) + " " + path + " is refused (" + reason + "); it is kept as " + aside +
         " and a fresh one is started";
}

void resetStoredFileReports() {
  std::lock_guard<std::mutex> lock(reportedMutex());
  reportedPaths().clear();
}

}  // namespace gx
