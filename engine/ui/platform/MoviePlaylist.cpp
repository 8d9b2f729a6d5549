#include "ui/platform/MoviePlaylist.h"

#include <algorithm>
#include <cstring>

namespace gx {
namespace ui {

namespace {

constexpr char kMoviePlaylistTag[] = "#EXTM3U";
// The demuxer keeps a line, and a resolved address, to this many bytes.
constexpr size_t kMoviePlaylistLineMost = 4095;
constexpr size_t kMoviePlaylistAddressMost = 4096;

bool moviePlaylistLineStarts(const char* line, size_t length, const char* tag) {
  const size_t tagLength = std::strlen(tag);
  return length >= tagLength && std::memcmp(line, tag, tagLength) == 0;
}

bool moviePlaylistBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The longest value of a URI attribute in a tag's line; 0 when there is none.
size_t moviePlaylistUriLength(const char* line, size_t length) {
  static const char kKey[] = "URI=";
  size_t longest = 0;
  for (size_t at = 0; at + 4 <= length; ++at) {
    if (std::memcmp(line + at, kKey, 4) != 0) continue;
    size_t from = at + 4;
    size_t to = from;
    if (from < length && line[from] == '"') {
      ++from;
      to = from;
      while (to < length && line[to] != '"') ++to;
    } else {
      while (to < length && line[to] != ',') ++to;
    }
    longest = std::max(longest, to - from);
  }
  return longest;
}

// What an address of `length` bytes keeps once resolved against the playlist's.
int64_t moviePlaylistResolved(size_t baseLength, size_t length) {
  return static_cast<int64_t>(std::min(kMoviePlaylistAddressMost, baseLength + length + 1));
}

}  // namespace

bool isMoviePlaylist(const char* bytes, size_t size) {
  static_assert(sizeof kMoviePlaylistTag - 1 == kMoviePlaylistTagLength, "the tag's length");
  return size >= kMoviePlaylistTagLength && std::memcmp(bytes, kMoviePlaylistTag, kMoviePlaylistTagLength) == 0;
}

MoviePlaylistNames measureMoviePlaylist(const char* text, size_t size, size_t baseLength) {
  MoviePlaylistNames names;
  bool variantPending = false;
  bool segmentPending = false;
  int64_t keyBytes = 0;  // what each piece keeps of the key it is under
  const char* const data = text;
  size_t at = 0;
  while (at < size) {
    // A line ends at a line feed, a carriage return or a NUL, as the demuxer reads it.
    size_t end = at;
    while (end < size && data[end] != '\n' && data[end] != '\r' && data[end] != '\0') ++end;
    const char* line = data + at;
    size_t length = std::min(end - at, kMoviePlaylistLineMost);
    while (length > 0 && moviePlaylistBlank(line[length - 1])) --length;
    at = end + 1;
    if (length == 0) continue;
    if (line[0] == '#') {
      if (moviePlaylistLineStarts(line, length, "#EXT-X-STREAM-INF:")) {
        variantPending = true;
      } else if (moviePlaylistLineStarts(line, length, "#EXT-X-MEDIA:")) {
        if (moviePlaylistUriLength(line, length) > 0) ++names.variants;
      } else if (moviePlaylistLineStarts(line, length, "#EXTINF:")) {
        segmentPending = true;
      } else if (moviePlaylistLineStarts(line, length, "#EXT-X-KEY:")) {
        const size_t uri = moviePlaylistUriLength(line, length);
        keyBytes = uri > 0 ? moviePlaylistResolved(baseLength, uri) : 0;
      } else if (moviePlaylistLineStarts(line, length, "#EXT-X-MAP:")) {
        const size_t uri = moviePlaylistUriLength(line, length);
        if (uri > 0) {
          ++names.segments;
          names.addressBytes += moviePlaylistResolved(baseLength, uri) + keyBytes;
        }
      }
      continue;
    }
    if (variantPending) ++names.variants;
    if (segmentPending) {
      ++names.segments;
      names.addressBytes += moviePlaylistResolved(baseLength, length) + keyBytes;
    }
    variantPending = false;
    segmentPending = false;
  }
  return names;
}

}  // namespace ui
}  // namespace gx
