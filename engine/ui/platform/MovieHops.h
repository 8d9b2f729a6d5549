#pragma once
// Every input a movie's demuxer opens goes through here. A network movie's
// addresses pass the movie address rule before a request is sent to one: the
// movie's own, each one a playlist names and each one a redirect leads to.
// FFmpeg's HTTP client follows no redirect by itself: a redirect ends its open,
// the target is asked for once without following it (over libcurl), checked,
// and only then opened in turn. Every hop over TLS is verified. For every movie
// the inputs are bounded: how many it opens before it plays, how often one
// address is opened in that while, and how many it holds open at once. The
// checks run on the thread that reads the movie.
#include <map>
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
  // Inputs opened before the movie plays (a playlist's own playlists, their
  // first segments and keys), and opens of any one address in that while.
  static constexpr int kMostOpensToStart = 256;
  static constexpr int kMostSameOpens = 4;
  // Inputs held open at once.
  static constexpr int kMostOpenAtOnce = 64;

  // `network`: the movie's addresses are held to the address rule; a file's
  // inputs are only counted.
  MovieHops(std::string caFile, bool network) : caFile_(std::move(caFile)), network_(network) {}
  MovieHops(const MovieHops&) = delete;
  MovieHops& operator=(const MovieHops&) = delete;

  // Routes the context's opens and closes through the checks. The hops must
  // outlive the context's input.
  void install(AVFormatContext* format);
  // The movie is open: a hop refused before (a playlist's, which the movie
  // played without) and any refused from now on is logged, as nothing else
  // will tell it; a bound is logged once.
  void opened();
  // Why the first refused hop was refused, naming it by scheme and host; empty
  // when none was.
  const std::string& refusal() const { return refusal_; }

 private:
  using Open = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
  using Close = int (*)(AVFormatContext*, AVIOContext*);
  static int open(AVFormatContext* format, AVIOContext** pb, const char* url, int flags, AVDictionary** options);
  static int close(AVFormatContext* format, AVIOContext* pb);
  int openCounted(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                  AVDictionary** options);
  int openChecked(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                  AVDictionary** options);
  int refuse(const std::string& why);
  int refuseForBound(const std::string& why);

  std::string caFile_;
  bool network_;
  Open defaultOpen_ = nullptr;
  Close defaultClose_ = nullptr;
  bool opened_ = false;
  std::string refusal_;
  int openNow_ = 0;
  int opensToStart_ = 0;
  std::map<std::string, int> sameOpens_;  // before the movie plays
  bool boundLogged_ = false;
};

}  // namespace ui
}  // namespace gx
