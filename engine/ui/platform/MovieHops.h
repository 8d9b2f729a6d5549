#pragma once
// Every input a movie's demuxer opens goes through here. A network movie's
// addresses pass the movie address rule before a request is sent to one: the
// movie's own, each one a playlist names and each one a redirect leads to.
// FFmpeg's HTTP client follows no redirect by itself: a redirect ends its open,
// the target is asked for once without following it (over libcurl), checked,
// and only then opened in turn. Every hop over TLS is verified. A movie's files
// are regular files (a FIFO or a device would hold the open for good). For
// every movie the inputs are bounded: how many it opens before it plays, how
// often one input (an address and the bytes of it asked for) is opened in that
// while, and how many it holds open at once. A playlist is read whole and
// measured before the demuxer gets it. An input refused once the movie plays
// ends it. The checks run on the thread that reads the movie.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "ui/platform/MoviePlaylist.h"

struct AVFormatContext;
struct AVIOContext;
struct AVDictionary;

namespace gx {
namespace ui {

class MovieInput;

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
  // The demuxer keeps all a movie's playlists name while it plays: each
  // playlist's bytes are bounded, and what they name together: the playlists
  // (each holds an input open while the movie starts), the pieces, and the
  // bytes of the addresses the pieces keep.
  static constexpr size_t kMaxPlaylistBytes = size_t{4} << 20;
  static constexpr int64_t kMostPlaylistVariants = 48;
  static constexpr int64_t kMostPlaylistSegments = 100000;
  static constexpr int64_t kMaxPlaylistAddressBytes = int64_t{32} << 20;

  // `network`: the movie's addresses are held to the address rule; a file's
  // inputs are only counted.
  MovieHops(std::string caFile, bool network) : caFile_(std::move(caFile)), network_(network) {}
  MovieHops(const MovieHops&) = delete;
  MovieHops& operator=(const MovieHops&) = delete;

  // Routes the context's opens and closes through the checks. The hops must
  // outlive the context's inputs.
  void install(AVFormatContext* format);
  // Opens the movie's own input through the same checks, for the demuxer to
  // read as the caller's own; closed with `closeFirst` once the context is.
  int openFirst(AVFormatContext* format, const std::string& url, AVIOContext** pb);
  void closeFirst(AVIOContext** pb);
  // The movie is open: a hop refused before (a playlist's, which the movie
  // played without) is logged, as nothing else will tell it.
  void opened();
  // Why the first refused hop was refused, naming it by scheme and host; empty
  // when none was.
  const std::string& refusal() const { return refusal_; }
  // Why the movie must end (a playlist past a bound, or an input refused once
  // it plays); empty while it may go on.
  const std::string& failure() const { return failure_; }

 private:
  using Open = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
  using Close = int (*)(AVFormatContext*, AVIOContext*);
  static int open(AVFormatContext* format, AVIOContext** pb, const char* url, int flags, AVDictionary** options);
  static int close(AVFormatContext* format, AVIOContext* pb);
  int openCounted(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                  AVDictionary** options);
  // `at`: the address opened in the end, after redirects.
  int openChecked(AVFormatContext* format, AVIOContext** pb, const std::string& url, int flags,
                  AVDictionary** options, std::string* at);
  // A playlist is read whole and counted; anything else passes as it is.
  int admit(MovieInput& input, const std::string& key, const std::string& named, const std::string& at);
  int admitPlaylist(const MoviePlaylistNames& names, const std::string& key, const std::string& named);
  int refuse(const std::string& why);
  // Refuses the input and ends the movie.
  int end(const std::string& why);

  std::string caFile_;
  bool network_;
  Open defaultOpen_ = nullptr;
  Close defaultClose_ = nullptr;
  bool opened_ = false;
  std::string refusal_;
  std::string failure_;
  int openNow_ = 0;
  int opensToStart_ = 0;
  std::map<std::string, int> sameOpens_;  // before the movie plays
  // What the movie's playlists name. Before it plays every read counts (each
  // may be a playlist of its own); once it plays, a playlist read again (a
  // live one) takes the place of its last read, as it does in the demuxer.
  MoviePlaylistNames playlistNames_;
  std::map<std::string, MoviePlaylistNames> namesSincePlay_;
};

}  // namespace ui
}  // namespace gx
