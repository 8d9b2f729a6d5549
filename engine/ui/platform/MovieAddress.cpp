#include "ui/platform/MovieAddress.h"

#include <strings.h>

#include <cstdio>

extern "C" {
#include <libavformat/avformat.h>
}

namespace gx {
namespace ui {

namespace {

bool movieAddressIsLoopback(const std::string& host) {
  if (strcasecmp(host.c_str(), "localhost") == 0 || host == "::1" || host == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal parts.
  unsigned a = 0, b = 0, c = 0, d = 0;
  char tail = 0;
  return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 && b < 256 &&
         c < 256 && d < 256;
}

}  // namespace

MovieAddress MovieAddress::forFile(const std::string& path) {
  MovieAddress address;
  // The prefix keeps a path with a colon from reading as another protocol.
  address.url = "file:" + path;
  address.protocolWhitelist = "file";
  address.forLog = path;
  if (path.empty()) address.refusal = "no file";
  return address;
}

MovieAddress MovieAddress::forNetwork(const std::string& url) {
  MovieAddress address;
  address.url = url;
  address.network = true;
  // Split as the demuxer will split it, so the check sees the host it connects to.
  char proto[16] = {0}, auth[512] = {0}, host[512] = {0}, path[4096] = {0};
  int port = -1;
  av_url_split(proto, sizeof proto, auth, sizeof auth, host, sizeof host, &port, path, sizeof path, url.c_str());
  std::string where = path;
  where = where.substr(0, where.find_first_of("?#"));
  address.forLog = std::string(proto) + "://" + host + (port >= 0 ? ":" + std::to_string(port) : "") + where;
  if (strcasecmp(proto, "https") == 0 && host[0]) {
    address.protocolWhitelist = "https,tls,tcp";
  } else if (strcasecmp(proto, "http") == 0 && movieAddressIsLoopback(host)) {
    address.protocolWhitelist = "http,tcp";
  } else {
    address.refusal = "only https addresses, and http on this machine, are played";
  }
  return address;
}

}  // namespace ui
}  // namespace gx
