#pragma once
// Every address a network movie's demuxer opens passes the movie address rule
// before a request is sent to it: the movie's own, each one a playlist names
// and each one a redirect leads to. FFmpeg's HTTP client follows no redirect by
// itself: a redirect ends its open, the target is asked for once without
// following it (over libcurl), checked, and only then opened in turn. Every hop
// over TLS is verified. The checks run on the thread that reads the movie.
#include <string>
#include <utility>

struct AVFormatContext;
struct AVIOContext;
struct AVDictionary;

namespace gx {
namespace ui {

class MovieHops {
 public:
  // Redirects followed for one open at most.
  static constexpr int kMostRedirects = 8;

  explicit MovieHops(std::string caFile) : caFile_(std::move(caFile)) {}
  MovieHops(const MovieHops&) = delete;
  MovieHops& operator=(const MovieHops&) = delete;

  // Routes the context's opens through the checks. The hops must outlive the
  // context's input.
  void install(AVFormatContext* format);
  // The movie is open: a hop refused before (a playlist's, which the movie
  // played without) and any refused from now on is logged, as nothing else
  // will tell it.
  void opened();
  // Why the first refused hop was refused, naming it by scheme and host; empty
  // when none was.
  const std::string& refusal() const { return refusal_; }

 private:
  using Open = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
  static int open(AVFormatContext* format, AVIOContext** pb, const char* url, int flags, AVDictionary** options);
  int refuse(const std::string& why);

  std::string caFile_;
  Open defaultOpen_ = nullptr;
  bool opened_ = false;
  std::string refusal_;
};

}  // namespace ui
}  // namespace gx
