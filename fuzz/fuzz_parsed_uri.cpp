// URL text through the URI splitter: any text gives a result, and a valid one
// is made of the text's own parts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "network/ParsedUri.h"

namespace {

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A text without a scheme is read as "abc://" and the text, and a path that
// keeps it from reading as an authority keeps that "//".
bool holdsPath(const std::string& text, const std::string& path) {
  return holds(text, path) || (path.compare(0, 2, "//") == 0 && holds(text, path.substr(2)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (64u << 10)) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const gx::network::ParsedUri uri = gx::network::ParsedUri::parse(text);
  if (!uri.valid) {
    if (!uri.host.empty() || !uri.path.empty() || uri.port != 0) __builtin_trap();
    return 0;
  }
  if (!holds(text, uri.userName) || !holds(text, uri.userPassword) || !holds(text, uri.host) ||
      !holdsPath(text, uri.path) || !holds(text, uri.query) || !holds(text, uri.fragment) || !holds(uri.host, uri.hostName))
    __builtin_trap();
  if (!holds(uri.pathEtc, uri.path) || (!uri.hasAuthority && !uri.host.empty())) __builtin_trap();
  return 0;
}
