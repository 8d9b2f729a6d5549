#pragma once

#include <cstdint>
#include <string>

namespace gx {
namespace network {

// A URI split into its parts. Parsing never throws: text that cannot be read
// gives the reset value (valid false, everything empty or 0).
class ParsedUri {
 public:
  static ParsedUri parse(const std::string& text);

  void reset();

  bool valid = false;
  bool secure = false;        // scheme is "https" or "wss"
  std::string scheme;         // lower-cased; empty when the text had no "://"
  std::string userName;
  std::string userPassword;
  std::string host;           // as written, brackets kept for IPv6
  std::string hostName;       // host without IPv6 brackets
  bool hasAuthority = false;  // the part after the scheme began with "//"
  uint16_t port = 0;          // 0 when the text gives none
  std::string authority;      // rebuilt from user information, host and port
  std::string pathEtc;        // path, then "?query" and "#fragment" when present
  std::string path;
  std::string query;          // without the "?"
  std::string fragment;       // without the "#"
};

}  // namespace network
}  // namespace gx
