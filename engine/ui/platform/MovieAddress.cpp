#include "ui/platform/MovieAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace gx {
namespace ui {

namespace {

// Only a numeric loopback address, read exactly as the connection will use it:
// a name (localhost among them) is resolved later, where it may lead anywhere.
bool movieAddressIsLoopback(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace

MovieAddress MovieAddress::forFile(const std::string& path, const std::string& asked) {
  MovieAddress address;
  // The prefix keeps a path with a colon from reading as another protocol.
  address.url = "file:" + path;
  address.protocolWhitelist = "file";
  address.forLog = path.empty() ? asked : path;
  if (path.empty()) address.refusal = "no such file";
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
