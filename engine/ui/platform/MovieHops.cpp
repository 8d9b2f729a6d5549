#include "ui/platform/MovieHops.h"

#include <curl/curl.h>
#include <strings.h>
#include <sys/stat.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "base/Log.h"
#include "network/CurlTransport.h"
#include "platform/LoggedUrl.h"
#include "ui/platform/MovieAddress.h"
#include "ui/platform/MovieInput.h"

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

// An input is its address and the bytes of it asked for: a playlist of byte
// ranges opens one address once for each of its pieces.
std::string movieInputKey(const std::string& url, const AVDictionary* options) {
  const AVDictionaryEntry* from = av_dict_get(options, "offset", nullptr, 0);
  const AVDictionaryEntry* to = av_dict_get(options, "end_offset", nullptr, 0);
  if (!from && !to) return url;
  return url + " bytes " + (from ? from->value : "0") + "-" + (to ? to->value : "");
}

// A file that is not a regular one (a FIFO, a device, a folder) could hold the
// open or a read for good; one that cannot be looked at is left to the open.
bool movieInputIsIrregularFile(const std::string& url) {
  const char* path = url.c_str();
  if (strncasecmp(path, "file:", 5) == 0) path += 5;
  struct stat status {};
  return ::stat(path, &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

void MovieHops::install(AVFormatContext* format) {
  defaultOpen_ = format->io_open;
  defaultClose_ = format->io_close2;
  format->opaque = this;
  format->io_open = &MovieHops::open;
  format->io_close2 = &MovieHops::close;
}

int MovieHops::openFirst(AVFormatContext* format, const std::string& url, AVIOContext** pb) {
  // The library's own open compares each address with the movie's, which the
  // demuxer sets only once it opens.
  format->url = av_strdup(url.c_str());
  if (!format->url) return AVERROR(ENOMEM);
  const int result = openCounted(format, pb, url, AVIO_FLAG_READ, nullptr);
  av_freep(&format->url);
  return result;
}

void MovieHops::closeFirst(AVIOContext** pb) {
  MovieInput* input = MovieInput::of(*pb);
  if (!input) return;
  if (openNow_ > 0) --openNow_;
  MovieInput::close(input);
  *pb = nullptr;
}

void MovieHops::opened() {
  opened_ = true;
  sameOpens_.clear();
  if (!refusal_.empty()) gx::log("VideoPlayer: %s", refusal_.c_str());
}

// Once the movie plays, a refused input ends it, told once by the decoder:
// a demuxer would go on past it to the next input, and the next.
int MovieHops::refuse(const std::string& why) {
  if (refusal_.empty()) refusal_ = why;
  if (opened_ && failure_.empty()) failure_ = why;
  return AVERROR(EACCES);
}

int MovieHops::end(const std::string& why) {
  if (refusal_.empty()) refusal_ = why;
  if (failure_.empty()) failure_ = why;
  return AVERROR(EACCES);
}

int MovieHops::open(AVFormatContext* format, AVIOContext** pb, const char* url, int flags, AVDictionary** options) {
  return static_cast<MovieHops*>(format->opaque)->openCounted(format, pb, url ? url : "", flags, options);
}

int MovieHops::close(AVFormatContext* format, AVIOContext* pb) {
  auto* hops = static_cast<MovieHops*>(format->opaque);
  MovieInput* input = MovieInput::of(pb);
  if (!input) return hops->defaultClose_(format, pb);
  if (hops->openNow_ > 0) --hops->openNow_;
  MovieInput::close(input);
  return 0;
}

int MovieHops::openCounted(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                           AVDictionary** options) {
  // Once the movie ends, or must, nothing more is opened.
  const AVIOInterruptCB interrupt = format->interrupt_callback;
  if (interrupt.callback && interrupt.callback(interrupt.opaque)) return AVERROR_EXIT;
  if (flags & AVIO_FLAG_WRITE) return AVERROR(EACCES);  // a movie only reads
  const std::string named = network_ ? urlForLog(url) : std::string("an input");
  const std::string key = movieInputKey(url, options ? *options : nullptr);
  if (openNow_ >= kMostOpenAtOnce) {
    return refuse("refused " + named + ": the movie holds " + std::to_string(kMostOpenAtOnce) + " inputs open already");
  }
  if (!opened_) {
    if (opensToStart_ >= kMostOpensToStart) {
      return refuse("refused " + named + ": the movie opens more than " + std::to_string(kMostOpensToStart) +
                    " inputs before it plays");
    }
    if (++sameOpens_[key] > kMostSameOpens) {
      return refuse("refused " + named + ": the movie opens one input more than " + std::to_string(kMostSameOpens) +
                    " times before it plays");
    }
    ++opensToStart_;
  }
  if (!network_ && movieInputIsIrregularFile(url)) return refuse("refused " + named + ": not a regular file");
  std::string at = url;
  AVIOContext* inner = nullptr;
  int result = network_ ? openChecked(format, &inner, url, flags, options, &at)
                        : defaultOpen_(format, &inner, url.c_str(), flags, options);
  if (result < 0) return result;
  MovieInput* input = MovieInput::wrap(inner, interrupt.callback, interrupt.opaque);
  if (!input) return AVERROR(ENOMEM);
  result = admit(*input, key, named, at);
  if (result < 0) {
    MovieInput::close(input);
    return result;
  }
  *pb = input->context();
  ++openNow_;
  return 0;
}

int MovieHops::admit(MovieInput& input, const std::string& key, const std::string& named, const std::string& at) {
  const int ahead = input.readAhead(kMoviePlaylistTagLength);
  if (ahead < 0) return ahead;
  if (!isMoviePlaylist(input.held(), input.heldSize())) return 0;
  int error = 0;
  switch (input.readWhole(kMaxPlaylistBytes, &error)) {
    case MovieInput::Whole::Failed:
      return error;
    case MovieInput::Whole::TooLong:
      return end("refused " + named + ": its playlist is longer than " + std::to_string(kMaxPlaylistBytes) + " bytes");
    case MovieInput::Whole::Read:
      break;
  }
  return admitPlaylist(measureMoviePlaylist(input.held(), input.heldSize(), at.size()), key, named);
}

int MovieHops::admitPlaylist(const MoviePlaylistNames& names, const std::string& key, const std::string& named) {
  MoviePlaylistNames total = playlistNames_;
  total.variants += names.variants;  // the demuxer keeps every playlist it was named
  total.segments += names.segments;
  total.addressBytes += names.addressBytes;
  auto last = opened_ ? namesSincePlay_.find(key) : namesSincePlay_.end();
  if (last != namesSincePlay_.end()) {
    total.segments -= last->second.segments;
    total.addressBytes -= last->second.addressBytes;
  }
  const std::string why = "refused " + named + ": the movie's playlists ";
  if (total.variants > kMostPlaylistVariants) {
    return end(why + "name more than " + std::to_string(kMostPlaylistVariants) + " variants");
  }
  if (total.segments > kMostPlaylistSegments) {
    return end(why + "name more than " + std::to_string(kMostPlaylistSegments) + " pieces");
  }
  if (total.addressBytes > kMaxPlaylistAddressBytes) {
    return end(why + "name addresses of more than " + std::to_string(kMaxPlaylistAddressBytes) + " bytes");
  }
  playlistNames_ = total;
  // A playlist once read while playing is replaced by its next read; past as
  // many as a movie may have, further ones only add.
  if (last != namesSincePlay_.end()) {
    last->second = names;
  } else if (opened_ && namesSincePlay_.size() <= size_t(kMostPlaylistVariants)) {
    namesSincePlay_.emplace(key, names);
  }
  return 0;
}

int MovieHops::openChecked(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                           AVDictionary** options, std::string* final) {
  std::string& at = *final;
  at = url;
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
