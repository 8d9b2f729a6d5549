#pragma once
// Where a movie comes from, as the host player may open it: a file, or a network
// address over https (plain http only on this machine's loopback addresses).
#include <string>

namespace gx {
namespace ui {

struct MovieAddress {
  // `asked` is the name the player was given, logged when no file was found for it.
  static MovieAddress forFile(const std::string& path, const std::string& asked = std::string());
  static MovieAddress forNetwork(const std::string& url);

  std::string url;                // what the demuxer opens
  std::string protocolWhitelist;  // the demuxer's protocols for it and what it leads to
  bool network = false;
  std::string refusal;            // why it may not be opened; empty when it may
  std::string forLog;             // a file's path; a network address by scheme and host only
};

// FFmpeg's own log lines go to standard error with every address in them shown
// by scheme and host only, as the program's own lines show them. Once per process.
void installMovieLibraryLog();
// The container the libraries last refused on this thread as not one the player
// plays (empty when none), forgotten as it is taken.
std::string takeRefusedMovieContainer();

}  // namespace ui
}  // namespace gx
