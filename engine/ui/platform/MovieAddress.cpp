#include "ui/platform/MovieAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

extern "C" {
#include <libavformat/avformat.h>
}

#include "base/LogOutput.h"
#include "platform/LoggedUrl.h"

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

thread_local std::string t_refusedMovieContainer;

// A container refused for not being one the player plays is noted for the
// thread that opened it: the open itself only fails with EINVAL.
void noteRefusedMovieContainer(void* object, const char* format) {
  static const char kRefused[] = "Format not on whitelist";
  if (!object || !format || std::strncmp(format, kRefused, sizeof kRefused - 1) != 0) return;
  const AVClass* kind = *static_cast<const AVClass* const*>(object);
  if (!kind || !kind->class_name || std::strcmp(kind->class_name, "AVFormatContext") != 0) return;
  const AVInputFormat* container = static_cast<const AVFormatContext*>(object)->iformat;
  if (container && container->name) t_refusedMovieContainer = container->name;
}

void movieLibraryLogLine(void* object, int level, const char* format, va_list args) {
  noteRefusedMovieContainer(object, format);
  if (level > av_log_get_level()) return;
  char line[2048] = {0};
  int prefix = 1;
  va_list copy;
  va_copy(copy, args);
  av_log_format_line2(object, level, format, copy, line, sizeof line, &prefix);
  va_end(copy);
  const std::string text = urlsInTextForLog(line);
  writeLog(LogStream::Err, text.data(), text.size());
}

}  // namespace

void installMovieLibraryLog() { av_log_set_callback(&movieLibraryLogLine); }

std::string takeRefusedMovieContainer() { return std::exchange(t_refusedMovieContainer, std::string()); }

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
  address.forLog = urlForLog(url);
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
