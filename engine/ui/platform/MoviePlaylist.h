#pragma once
// What an HLS playlist names, read as the demuxer reads it: the demuxer keeps
// all of it in memory while the movie plays, so a playlist is measured before
// the demuxer is given it. Counts never fall short of what the demuxer makes
// of the same text.
#include <cstddef>
#include <cstdint>

namespace gx {
namespace ui {

struct MoviePlaylistNames {
  // Playlists it names (variants and renditions): each costs about 10 KB.
  int64_t variants = 0;
  // Pieces it names (segments and initialisation sections).
  int64_t segments = 0;
  // The bytes of the addresses the pieces keep, each resolved against the
  // playlist's own address; a key's address is kept by every piece under it.
  int64_t addressBytes = 0;
};

// The bytes begin as a playlist the demuxer reads: its first line is the tag,
// this long.
constexpr size_t kMoviePlaylistTagLength = 7;
bool isMoviePlaylist(const char* bytes, size_t size);
// `baseLength`: the length of the playlist's own address.
MoviePlaylistNames measureMoviePlaylist(const char* text, size_t size, size_t baseLength);

}  // namespace ui
}  // namespace gx
