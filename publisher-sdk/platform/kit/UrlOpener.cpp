/*
 * Decides which URLs may leave the game and hands those to a launcher. The public open asks
 * canOpen first and calls the virtual launch only for an accepted URL, so a subclass's launch
 * needs no scheme check of its own. The desktop variant turns the host's outcome into true or
 * false and logs the reason for a failure.
 */
#include "publisher-sdk/platform/kit/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/host/DesktopOpener.h"
#include "publisher-sdk/platform/Log.h"

namespace vx::kit {

UrlOpener::UrlOpener(std::vector<std::string> installedSchemes) {
  for (auto& s : installedSchemes) {
    // Stored in lower case because canOpen compares exactly with what schemeOf returns: an entry
    // "Foo" matches both foo:bar and FOO:bar.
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
  if (!gx::host::linkMayLeave(url)) return false;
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
  switch (gx::host::openOutside(url)) {
    case gx::host::OpenOutcome::Started:
      return true;
    case gx::host::OpenOutcome::NoPress:
      logLine("url opener: no press of the player's asked for this link; it stays closed");
      return false;
    case gx::host::OpenOutcome::Refused:
      logLine("url opener: refused a link that may not leave the game");
      return false;
    case gx::host::OpenOutcome::NotStarted:
      logLine("url opener: could not start xdg-open");
      return false;
  }
  return false;
}

}  // namespace vx::kit
