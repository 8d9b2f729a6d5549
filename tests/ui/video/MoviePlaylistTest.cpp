// What a playlist names, counted as the demuxer reads it: lines end at LF, CR
// or NUL; a variant or a piece is made by the address after its tag; every
// piece keeps its resolved address and its key's, a line's bytes cut where the
// demuxer cuts them.
#include <gtest/gtest.h>

#include <string>

#include "ui/platform/MoviePlaylist.h"

namespace {

using gx::ui::measureMoviePlaylist;
using gx::ui::MoviePlaylistNames;

MoviePlaylistNames measure(const std::string& text, size_t base = 20) {
  return measureMoviePlaylist(text.data(), text.size(), base);
}

TEST(MoviePlaylistTest, CountsWhatTheDemuxerKeeps) {
  const std::string longName(5000, 'a');
  static const char kEnds[] = "#EXTM3U\r#EXTINF:1,\ra.ts \t\r#EXTINF:1,\0b.ts";
  const struct {
    const char* name;
    std::string text;
    int64_t variants, segments, addressBytes;
  } cases[] = {
      {"variants and a rendition",
       "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",URI=\"en.m3u8\"\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8\n"
       "#EXT-X-STREAM-INF:BANDWIDTH=2\n\n# a comment\nhigh.m3u8\n#EXT-X-MEDIA:TYPE=CLOSED-CAPTIONS,GROUP-ID=\"c\"\n",
       3, 0, 0},
      {"pieces, a byte range and an address with no tag before it",
       "#EXTM3U\n#EXTINF:1,\na.ts\n#EXT-X-BYTERANGE:10@0\n#EXTINF:1,\nbb.ts\nstray.ts\n", 0, 2,
       (20 + 4 + 1) + (20 + 5 + 1)},
      {"lines ended by CR, by NUL and with blanks after them", std::string(kEnds, sizeof kEnds - 1), 0, 2,
       2 * (20 + 4 + 1)},
      {"a key kept by every piece under it, until a key without an address",
       "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\",IV=0x1\n#EXTINF:1,\na.ts\n#EXT-X-MAP:URI=\"i.mp4\"\n"
       "#EXT-X-KEY:METHOD=NONE\n#EXTINF:1,\nb.ts\n",
       0, 3, 2 * (20 + 4 + 1) + 3 * (20 + 5 + 1)},
      {"a long address is kept to the demuxer's line", "#EXTM3U\n#EXTINF:1,\n" + longName + "\n", 0, 1, 4096},
      {"a variant that is also a piece", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n#EXTINF:1,\nboth\n", 1, 1,
       20 + 4 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MoviePlaylistNames names = measure(c.text);
    EXPECT_EQ(names.variants, c.variants);
    EXPECT_EQ(names.segments, c.segments);
    EXPECT_EQ(names.addressBytes, c.addressBytes);
  }
}

}  // namespace
