#include "ui/platform/MovieHops.h"

#include <curl/curl.h>
#include <strings.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "base/Log.h"
#include "network/CurlTransport.h"
#include "platform/LoggedUrl.h"
#include "ui/platform/MovieAddress.h"

namespace gx {
namespace ui {

namespace {

bool movieHopIsHttp(const std::string& url) {
  return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

size_t movieHopNoBody(char*, size_t, size_t, void*) { return 0; }  // only the head is wanted

int movieHopProgress(void* interrupt, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* callback = static_cast<const AVIOInterruptCB*>(interrupt);
  return callback->callback && callback->callback(callback->opaque) ? 1 : 0;
}

// Where a redirect at `url` leads, asked without following it: the target,
// resolved against `url`, or empty when the answer is no redirect.
std::string movieRedirectTarget(const std::string& url, const std::string& caFile, const AVIOInterruptCB& interrupt) {
  network::curlGlobalInitOnce();
  CURL* curl = curl_easy_init();
  if (!curl) return std::string();
  network::applyCurlTransportPolicy(curl, url, caFile);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, movieHopNoBody);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, movieHopProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<AVIOInterruptCB*>(&interrupt));
  // The reader's own deadline stops it sooner; this only bounds a reader without one.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  curl_easy_perform(curl);
  long status = 0;
  char* location = nullptr;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
  std::string target = status >= 300 && status < 400 && location ? location : "";
  curl_easy_cleanup(curl);
  return target;
}

}  // namespace

void MovieHops::install(AVFormatContext* format) {
  defaultOpen_ = format->io_open;
  defaultClose_ = format->io_close2;
  format->opaque = this;
  format->io_open = &MovieHops::open;
  format->io_close2 = &MovieHops::close;
}

void MovieHops::opened() {
  opened_ = true;
  sameOpens_.clear();
  if (!refusal_.empty()) gx::log("VideoPlayer: %s", refusal_.c_str());
}

int MovieHops::refuse(const std::string& why) {
  if (refusal_.empty()) refusal_ = why;
  if (opened_) gx::log("VideoPlayer: %s", why.c_str());
  return AVERROR(EACCES);
}

// A demuxer that meets a bound may try the next input and the next: one line.
int MovieHops::refuseForBound(const std::string& why) {
  if (refusal_.empty()) refusal_ = why;
  if (opened_ && !boundLogged_) gx::log("VideoPlayer: %s", why.c_str());
  boundLogged_ = boundLogged_ || opened_;
  return AVERROR(EACCES);
}

int MovieHops::open(AVFormatContext* format, AVIOContext** pb, const char* url, int flags, AVDictionary** options) {
  return static_cast<MovieHops*>(format->opaque)->openCounted(format, pb, url ? url : "", flags, options);
}

int MovieHops::close(AVFormatContext* format, AVIOContext* pb) {
  auto* hops = static_cast<MovieHops*>(format->opaque);
  if (pb && hops->openNow_ > 0) --hops->openNow_;
  return hops->defaultClose_(format, pb);
}

int MovieHops::openCounted(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                           AVDictionary** options) {
  const std::string named = network_ ? urlForLog(url) : std::string("an input");
  if (openNow_ >= kMostOpenAtOnce) {
    return refuseForBound("refused " + named + ": the movie holds " + std::to_string(kMostOpenAtOnce) +
                          " inputs open already");
  }
  if (!opened_) {
    if (opensToStart_ >= kMostOpensToStart) {
      return refuseForBound("refused " + named + ": the movie opens more than " + std::to_string(kMostOpensToStart) +
                            " inputs before it plays");
    }
    if (++sameOpens_[url] > kMostSameOpens) {
      return refuseForBound("refused " + named + ": the movie opens one input more than " +
                            std::to_string(kMostSameOpens) + " times before it plays");
    }
    ++opensToStart_;
  }
  const int result = network_ ? openChecked(format, pb, url, flags, options)
                              : defaultOpen_(format, pb, url.c_str(), flags, options);
  if (result >= 0) ++openNow_;
  return result;
}

int MovieHops::openChecked(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                           AVDictionary** options) {
  std::string at = url;
  const std::string whitelist = format->protocol_whitelist ? format->protocol_whitelist : "";
  for (int redirects = 0;; ++redirects) {
    const MovieAddress address = MovieAddress::forNetwork(at);
    const std::string what = (redirects > 0 ? "a redirect to " : "") + urlForLog(at);
    if (!address.refusal.empty()) return refuse("refused " + what + ": " + address.refusal);
    if (address.protocolWhitelist != whitelist) {
      return refuse("refused " + what + ": a movie keeps the protocol it was opened with");
    }
    // The caller's options stay as they were: each attempt takes its own copy.
    AVDictionary* attempt = nullptr;
    if (options && *options) av_dict_copy(&attempt, *options, 0);
    av_dict_set(&attempt, "max_redirects", "0", 0);
    av_dict_set(&attempt, "tls_verify", "1", 0);
    if (!caFile_.empty()) av_dict_set(&attempt, "ca_file", caFile_.c_str(), 0);
    const int result = defaultOpen_(format, pb, at.c_str(), flags, &attempt);
    av_dict_free(&attempt);
    // FFmpeg's client ends a redirect it may not follow with an I/O error.
    if (result != AVERROR(EIO) || !movieHopIsHttp(at)) return result;
    const std::string next = movieRedirectTarget(at, caFile_, format->interrupt_callback);
    if (next.empty()) return result;
    if (redirects == kMostRedirects) return refuse("refused " + urlForLog(at) + ": too many redirects");
    at = next;
  }
}

}  // namespace ui
}  // namespace gx
