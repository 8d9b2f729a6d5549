#include "base/AccessToken.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/Log.h"
#include "platform/StoredFile.h"

namespace gx {

std::string makeAccessToken() {
  unsigned char bytes[16];
  size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::string();
    }
    got += static_cast<size_t>(n);
  }
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += kHex[b >> 4];
    token += kHex[b & 15];
  }
  return token;
}

bool sameAccessToken(const std::string& given, const std::string& expected) {
  if (expected.empty()) return false;
  unsigned char difference = given.size() == expected.size() ? 0 : 1;
  for (size_t i = 0; i < expected.size(); ++i) {
    difference |= static_cast<unsigned char>(expected[i] ^ (i < given.size() ? given[i] : 0));
  }
  return difference == 0;
}

bool writeAccessTokenFile(const std::string& path, const std::string& token) {
  if (path.empty()) return false;
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty() && !std::filesystem::exists(folder, ignored)) {
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  }
  // A new file of our own renamed over the path: whatever the path held is
  // replaced as a name, so a link there is not followed and a FIFO there is
  // never opened. A token is a line far within the kind's bound.
  const std::string line = token + "\n";
  if (!storedFileOverBound(StoredFileKind::kAccessToken, line.size()).empty()) {
    errno = EFBIG;
    return false;
  }
  return writeStoredFile(path, line, 0600, false);
}

std::string publishAccessToken(const char* owner, const std::string& path, const std::string& token) {
  if (path.empty()) return "";
  const std::string over = storedFileOverBound(StoredFileKind::kAccessToken, token.size() + 1);
  if (token.empty() || !over.empty() || !writeAccessTokenFile(path, token)) {
    gx::log("%s: the token could not be written to %s (%s)", owner, path.c_str(),
            token.empty() ? "no token" : !over.empty() ? over.c_str() : std::strerror(errno));
    return "";
  }
  return ", token in " + path;
}

}  // namespace gx
