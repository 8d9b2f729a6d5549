#include "network/ParsedUri.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace gx {
namespace network {

namespace {

const std::regex& parsedUriWholeExpr() {
  static const std::regex expr(R"(([a-zA-Z][a-zA-Z0-9+.-]*):([^?#]*)(?:\?([^#]*))?(?:#(.*))?)");
  return expr;
}

const std::regex& parsedUriAuthorityAndPathExpr() {
  static const std::regex expr(R"(//([^/]*)(/.*)?)");
  return expr;
}

const std::regex& parsedUriAuthorityExpr() {
  static const std::regex expr(R"((?:([^@:]*)(?::([^@]*))?@)?(\[[^\]]*\]|[^\[:]*)(?::(\d*))?)");
  return expr;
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

}  // namespace

void ParsedUri::reset() { *this = ParsedUri(); }

ParsedUri ParsedUri::parse(const std::string& text) {
  ParsedUri uri;
  if (text.empty()) return uri;

  const bool prefixed = text.find("://") == std::string::npos;
  const std::string subject = prefixed ? "abc://" + text : text;

  std::smatch whole;
  if (!std::regex_match(subject, whole, parsedUriWholeExpr())) return uri;

  if (!prefixed) {
    uri.scheme = whole[1].str();
    std::transform(uri.scheme.begin(), uri.scheme.end(), uri.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    uri.secure = uri.scheme == "https" || uri.scheme == "wss";
  }

  const std::string authorityAndPath = whole[2].str();
  std::smatch ap;
  if (!std::regex_match(authorityAndPath, ap, parsedUriAuthorityAndPathExpr())) {
    uri.hasAuthority = false;
    uri.path = authorityAndPath;
  } else {
    const std::string authorityText = ap[1].str();
    std::smatch auth;
    if (!std::regex_match(authorityText, auth, parsedUriAuthorityExpr())) return ParsedUri();
    if (auth[4].length() > 0) uri.port = parsedUriPortValue(auth[4].str());
    uri.hasAuthority = true;
    uri.userName = auth[1].str();
    uri.userPassword = auth[2].str();
    uri.host = auth[3].str();
    uri.path = ap[2].str();
  }

  uri.query = whole[3].str();
  uri.fragment = whole[4].str();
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
