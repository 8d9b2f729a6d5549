/*
 * Splits a URL into scheme, host and origin, and on top of that decides whether it may serve as a
 * base URL. Https passes, while plain http passes only to a listed host or, when allowed, to the
 * loopback host, and then with a warning. Neither function logs; the text goes back to the caller.
 */
#include <algorithm>
#include <cctype>

#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

std::string urlLowerAscii(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<UrlParts> splitUrl(const std::string& url) {
  std::size_t colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = urlLowerAscii(url.substr(0, colon));
  std::size_t start = colon + 3;
  std::size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // User information in a base URL would put a credential in every request line.
  if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
  std::string host;
  // An IPv6 address holds colons of its own, so its brackets mark where the host ends: "[::1]:80"
  // gives "::1". Elsewhere the first colon ends the host.
  if (authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    std::string rest = authority.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return std::nullopt;
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  if (host.empty()) return std::nullopt;
  // Spaces, control characters and non-ASCII bytes are refused, since the origin is copied as
  // written into the URLs built from it.
  for (unsigned char c : authority) {
    if (c <= 0x20 || c >= 0x7f) return std::nullopt;
  }
  parts.host = urlLowerAscii(host);
  parts.origin = url.substr(0, start) + authority;
  return parts;
}

std::string checkBaseUrl(const std::string& url, bool allowLoopbackHttp,
                         const std::vector<std::string>& plainHttpHosts, std::string* warning) {
  auto parts = splitUrl(url);
  if (!parts) return "not a URL with a host";
  if (parts->scheme == "https") return "";
  if (parts->scheme != "http") return "must be an https URL";
  // Only these two literal addresses count as loopback; "localhost" has to be in the list.
  bool loopback = parts->host == "127.0.0.1" || parts->host == "::1";
  if (loopback && allowLoopbackHttp) {
    *warning = "plain http to the loopback host " + parts->host;
    return "";
  }
  // The whole name must match, without regard to case, and the port plays no part. An IPv6 address
  // is listed without brackets.
  for (const std::string& listed : plainHttpHosts) {
    if (urlLowerAscii(listed) == parts->host) {
      *warning = "plain http to " + parts->host + ", listed in " + setting::kPlainHttpHosts;
      return "";
    }
  }
  return "must be an https URL (plain http only to a listed host or, when allowed, to the loopback host)";
}

}  // namespace vx
