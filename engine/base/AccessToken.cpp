#include "base/AccessToken.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/Log.h"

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
  // A new file of our own beside it, renamed over the path: whatever the path
  // held is replaced as a name, so a link there is not followed and a FIFO
  // there is never opened.
  std::vector<char> temporary(path.begin(), path.end());
  for (char c : std::string(".XXXXXX")) temporary.push_back(c);
  temporary.push_back('\0');
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, 0600) == 0;
  const std::string line = token + "\n";
  size_t written = 0;
  while (ok && written < line.size()) {
    const ssize_t n = write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else written += static_cast<size_t>(n);
  }
  ok = close(fd) == 0 && ok;
  if (ok && std::rename(temporary.data(), path.c_str()) == 0) return true;
  unlink(temporary.data());
  return false;
}

std::string publishAccessToken(const char* owner, const std::string& path, const std::string& token) {
  if (path.empty()) return "";
  if (token.empty() || !writeAccessTokenFile(path, token)) {
    gx::log("%s: the token could not be written to %s", owner, path.c_str());
    return "";
  }
  return ", token in " + path;
}

}  // namespace gx
