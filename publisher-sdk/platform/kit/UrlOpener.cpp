#include "publisher-sdk/platform/kit/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "publisher-sdk/platform/Log.h"

extern char** environ;

namespace vx::kit {

UrlOpener::UrlOpener(std::vector<std::string> installedSchemes) {
  for (auto& s : installedSchemes) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!s.empty()) schemes_.push_back(std::move(s));
  }
}

std::string UrlOpener::schemeOf(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    scheme.push_back(static_cast<char>(std::tolower(c)));
  }
  return scheme;
}

bool UrlOpener::canOpen(const std::string& url) const {
  // Control characters have no place in a URL handed to another program.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  std::string scheme = schemeOf(url);
  if (scheme.empty()) return false;
  if (scheme == "http" || scheme == "https") return url.size() > scheme.size() + 3;
  return std::find(schemes_.begin(), schemes_.end(), scheme) != schemes_.end();
}

bool UrlOpener::open(const std::string& url) {
  if (!canOpen(url)) {
    logLine("url opener: refused a URL with scheme \"" + schemeOf(url) + "\"");
    return false;
  }
  return launch(url);
}

std::vector<std::string> HostUrlOpener::argumentsFor(const std::string& url) const {
  if (!canOpen(url)) return {};
  return {"xdg-open", url};
}

bool HostUrlOpener::launch(const std::string& url) {
  auto args = argumentsFor(url);
  if (args.empty()) return false;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    logLine("url opener: could not start xdg-open");
    return false;
  }
  // The handler forks its own viewer; reap it so no zombie is left.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vx::kit
