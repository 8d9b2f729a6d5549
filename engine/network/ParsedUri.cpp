#include "network/ParsedUri.h"

#include <algorithm>
#include <cctype>

namespace gx {
namespace network {

namespace {

// The text is read by hand, in one pass over it: a backtracking regular
// expression recurses once per character, and a long URL from a peer or a page
// would overflow the stack.

bool parsedUriLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool parsedUriSchemeChar(char c) {
  return parsedUriLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '.' || c == '-';
}

bool parsedUriHasLineBreak(const std::string& text, size_t from) {
  return text.find_first_of("\r\n", from) != std::string::npos;
}

// Any number of digits gives the same 16-bit value: a long digit string wraps
// instead of overflowing.
uint16_t parsedUriPortValue(const std::string& digits) {
  uint32_t value = 0;
  for (char c : digits) {
    value = (value * 10u + static_cast<uint32_t>(c - '0')) & 0xFFFFu;
  }
  return static_cast<uint16_t>(value);
}

// "scheme:rest?query#fragment": false when the scheme is missing or malformed,
// or the fragment holds a line break.
bool parsedUriSplitWhole(const std::string& text, std::string& scheme, std::string& rest, std::string& query,
                         std::string& fragment) {
  if (text.empty() || !parsedUriLetter(text[0])) return false;
  size_t at = 1;
  while (at < text.size() && parsedUriSchemeChar(text[at])) ++at;
  if (at == text.size() || text[at] != ':') return false;
  scheme = text.substr(0, at);
  const size_t restStart = at + 1;
  const size_t restEnd = std::min(text.find_first_of("?#", restStart), text.size());
  rest = text.substr(restStart, restEnd - restStart);
  at = restEnd;
  if (at < text.size() && text[at] == '?') {
    const size_t queryEnd = std::min(text.find('#', at + 1), text.size());
    query = text.substr(at + 1, queryEnd - at - 1);
    at = queryEnd;
  }
  if (at < text.size()) {  // a '#'
    if (parsedUriHasLineBreak(text, at + 1)) return false;
    fragment = text.substr(at + 1);
  }
  return true;
}

// "host", "host:digits", "[v6]" or "[v6]:digits"; the digits may be none.
bool parsedUriSplitHostPort(const std::string& text, std::string& host, std::string& digits) {
  size_t hostEnd = 0;
  if (!text.empty() && text[0] == '[') {
    const size_t close = text.find(']');
    if (close == std::string::npos) return false;
    hostEnd = close + 1;
  } else {
    hostEnd = std::min(text.find_first_of("[:"), text.size());
  }
  if (hostEnd < text.size()) {
    if (text[hostEnd] != ':') return false;
    for (size_t i = hostEnd + 1; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
    digits = text.substr(hostEnd + 1);
  }
  host = text.substr(0, hostEnd);
  return true;
}

// "[user[:password]@]hostport"; user information is taken only when the rest
// after it reads as a host and port.
bool parsedUriSplitAuthority(const std::string& text, ParsedUri& uri, std::string& digits) {
  const size_t mark = text.find_first_of("@:");
  if (mark != std::string::npos) {
    size_t at = text[mark] == '@' ? mark : text.find('@', mark + 1);
    if (at != std::string::npos) {
      std::string host;
      std::string port;
      if (parsedUriSplitHostPort(text.substr(at + 1), host, port)) {
        uri.userName = text.substr(0, mark);
        if (text[mark] == ':') uri.userPassword = text.substr(mark + 1, at - mark - 1);
        uri.host = host;
        digits = port;
        return true;
      }
    }
  }
  return parsedUriSplitHostPort(text, uri.host, digits);
}

}  // namespace

void ParsedUri::reset() { *this = ParsedUri(); }

ParsedUri ParsedUri::parse(const std::string& text) {
  ParsedUri uri;
  if (text.empty()) return uri;

  const bool prefixed = text.find("://") == std::string::npos;
  const std::string subject = prefixed ? "abc://" + text : text;

  std::string scheme;
  std::string authorityAndPath;
  if (!parsedUriSplitWhole(subject, scheme, authorityAndPath, uri.query, uri.fragment)) return ParsedUri();

  if (!prefixed) {
    uri.scheme = scheme;
    std::transform(uri.scheme.begin(), uri.scheme.end(), uri.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    uri.secure = uri.scheme == "https" || uri.scheme == "wss";
  }

  // "//authority" then a path that starts with '/' and holds no line break.
  const size_t pathAt = authorityAndPath.compare(0, 2, "//") == 0
                            ? std::min(authorityAndPath.find('/', 2), authorityAndPath.size())
                            : std::string::npos;
  if (pathAt == std::string::npos || parsedUriHasLineBreak(authorityAndPath, pathAt)) {
    uri.hasAuthority = false;
    uri.path = authorityAndPath;
  } else {
    std::string digits;
    if (!parsedUriSplitAuthority(authorityAndPath.substr(2, pathAt - 2), uri, digits)) return ParsedUri();
    if (!digits.empty()) uri.port = parsedUriPortValue(digits);
    uri.hasAuthority = true;
    uri.path = authorityAndPath.substr(pathAt);
  }

  uri.valid = true;

  if (!uri.userName.empty() || !uri.userPassword.empty()) {
    uri.authority = uri.userName;
    if (!uri.userPassword.empty()) uri.authority += ":" + uri.userPassword;
    uri.authority += "@";
  }
  uri.authority += uri.host;
  if (uri.port != 0) uri.authority += ":" + std::to_string(uri.port);

  uri.pathEtc = uri.path;
  if (!uri.query.empty()) uri.pathEtc += "?" + uri.query;
  if (!uri.fragment.empty()) uri.pathEtc += "#" + uri.fragment;

  if (!uri.host.empty() && uri.host.front() == '[') {
    uri.hostName = uri.host.size() >= 2 ? uri.host.substr(1, uri.host.size() - 2) : std::string();
  } else {
    uri.hostName = uri.host;
  }
  return uri;
}

}  // namespace network
}  // namespace gx
