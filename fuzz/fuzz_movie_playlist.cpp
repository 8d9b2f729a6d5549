// Playlist text through the measure a movie's playlists are bounded by: any
// text gives counts its lines allow, each piece's addresses within what the
// demuxer keeps of them. The first byte picks the length of the playlist's own
// address.
#include <cstddef>
#include <cstdint>

#include "ui/platform/MoviePlaylist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  const size_t base = size_t{data[0]} * 20;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t length = size - 1;
  const gx::ui::MoviePlaylistNames names = gx::ui::measureMoviePlaylist(text, length, base);
  int64_t lines = 1;
  for (size_t i = 0; i < length; ++i) lines += text[i] == '\n' || text[i] == '\r' || text[i] == '\0';
  if (names.variants < 0 || names.variants > lines || names.segments < 0 || names.segments > lines) __builtin_trap();
  // A piece keeps its address and its key's, each at least a byte and at most 4096.
  if (names.addressBytes < names.segments || names.addressBytes > names.segments * 2 * 4096) __builtin_trap();
  if (gx::ui::isMoviePlaylist(text, length) && length < gx::ui::kMoviePlaylistTagLength) __builtin_trap();
  return 0;
}
