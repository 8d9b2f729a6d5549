// HLS playlists are bounded in bytes and in what they name, each bound one log
// line and a STOPPED, with nothing kept past it; playlists at the bounds, of
// byte ranges of one address or of many short pieces, play to their end. A
// piece refused while the movie plays stops it once, never as a COMPLETED. A
// player goes at once while its playlist is read, and a playlist that drips is
// given up at the deadline.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "VideoFixture.h"
#include "support/HttpTestServer.h"
#include "support/MemoryProbe.h"
#include "support/TempDir.h"
#include "ui/platform/MovieHops.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;
using ui::MovieHops;

constexpr int kPieces = 60;

// A 6 s H.264 clip in MPEG-TS (180 frames at 30 fps), written once: reading
// what it is takes several of its pieces before the movie plays.
const std::string& sixSecondClip() {
  static const std::string bytes = [] {
    ClipRecipe ts;
    ts.video = ClipRecipe::Video::H264;
    ts.container = "mpegts";
    ts.frames = 180;
    std::string error;
    const std::string path = VideoClips::folder().path() + "six-seconds.ts";
    return writeClip(path, ts, &error) ? readVideoFile(path) : std::string();
  }();
  return bytes;
}

struct Piece {
  size_t offset, length;
};

// The clip cut into `count` pieces at its packets' bounds.
std::vector<Piece> piecesOf(size_t size, int count) {
  const size_t packets = size / 188;
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    const size_t from = packets * i / count * 188;
    const size_t to = i + 1 == count ? size : packets * (i + 1) / count * 188;
    pieces.push_back({from, to - from});
  }
  return pieces;
}

HttpReply playlistReply(std::string body) {
  HttpReply reply;
  reply.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
  reply.body = std::move(body);
  return reply;
}

// A media playlist of the pieces: piece i at `address(i)`, as a byte range
// when `ranges`.
std::string mediaPlaylist(const std::vector<Piece>& pieces, const std::function<std::string(int)>& address,
                          bool ranges) {
  std::string text = "#EXTM3U\n#EXT-X-VERSION:4\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n";
  for (size_t i = 0; i < pieces.size(); ++i) {
    text += "#EXTINF:0.100,\n";
    if (ranges) {
      text += "#EXT-X-BYTERANGE:" + std::to_string(pieces[i].length) + "@" + std::to_string(pieces[i].offset) + "\n";
    }
    text += address(static_cast<int>(i)) + "\n";
  }
  return text + "#EXT-X-ENDLIST\n";
}

// A playlist padded with comment lines to exactly `size` bytes.
std::string paddedTo(std::string text, size_t size) {
  while (text.size() < size) {
    const size_t room = size - text.size();
    text += room >= 2 ? "#" + std::string(std::min<size_t>(room - 2, 1000), 'p') + "\n" : std::string(room, '\n');
  }
  return text;
}

// A master of `count` variants named by `name(i)`.
std::string masterPlaylist(int count, const std::function<std::string(int)>& name) {
  std::string text = "#EXTM3U\n";
  for (int i = 0; i < count; ++i)
    text += "#EXT-X-STREAM-INF:BANDWIDTH=" + std::to_string(100000 + i) + "\n" + name(i) + "\n";
  return text;
}

// A playlist of `count` pieces, each the short segment under a query of its
// own (one input opened by many pieces before the movie plays is refused).
std::string manyPieces(int64_t count, const std::string& head = "") {
  std::string text = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + head;
  for (int64_t i = 0; i < count; ++i) text += "#EXTINF:1.1,\ns.ts?" + std::to_string(i) + "\n";
  return text + "#EXT-X-ENDLIST\n";
}

class VideoPlaylistTest : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    ASSERT_FALSE(sixSecondClip().empty());
    clip.body = sixSecondClip();
    clip.ranges = true;
    segment.body = readVideoFile(VideoClips::segment());
  }
  void TearDown() override {
    ui::MovieDecoder::setTimeout(10);
    VideoTest::TearDown();
  }

  bool over() const { return !events.empty() && events.back() != Event::PLAYING; }
  // Plays the address (a file's path when `file`) frame by frame until the
  // movie ends or stops, or, with `firstPicture`, until its first picture
  // shows; returns the log.
  std::string play(const std::string& url, bool firstPicture = false, bool file = false) {
    events.clear();
    ::testing::internal::CaptureStdout();
    player_ = playing(url, file);
    frame();
    ui::MoviePlayerController* m = movie(player_);
    for (int i = 0; i < 3000 && !over() && !(firstPicture && m->getShownPictureTime() >= 0); ++i) {
      waitUntil([&] { return m->isPictureReadyAt(m->getCurrentPlaybackTime() + kStep); }, 2);
      frame();
    }
    shownTime = m->getShownPictureTime();
    return ::testing::internal::GetCapturedStdout();
  }
  void dropPlayer() {
    scene->removeChild(player_);
    PoolManager::getInstance()->getCurrentPool()->clear();
    player_ = nullptr;
  }
  static size_t linesOf(const std::string& log) {
    size_t count = 0;
    for (size_t at = log.find("VideoPlayer:"); at != std::string::npos; at = log.find("VideoPlayer:", at + 1)) ++count;
    return count;
  }

  HttpReply clip;
  HttpReply segment;
  VideoPlayer* player_ = nullptr;
  double shownTime = -1;
};

// Each bound refuses the movie: one line naming it, a STOPPED, no request past
// the playlist that passed it, and the memory back where it was.
TEST_F(VideoPlaylistTest, PlaylistsPastTheirBoundsAreRefusedWithOneLineAndLittleMemory) {
  HttpTestServer server;
  server.on("/s.ts", segment);
  const std::string longName = "v" + std::string(3000, 'a') + ".m3u8";
  server.on("/" + longName, playlistReply(manyPieces(12000)));
  server.on("/nested.m3u8", playlistReply(masterPlaylist(30, [](int i) { return "v" + std::to_string(i) + ".m3u8"; })));
  const std::string bytesLine =
      "its playlist is longer than " + std::to_string(MovieHops::kMaxPlaylistBytes) + " bytes";
  const std::string variantsLine =
      "the movie's playlists name more than " + std::to_string(MovieHops::kMostPlaylistVariants) + " variants";
  const std::string addressesLine = "the movie's playlists name addresses of more than " +
                                    std::to_string(MovieHops::kMaxPlaylistAddressBytes) + " bytes";
  const struct {
    const char* name;
    std::string body;
    std::string line;
    size_t requests;
    bool noLength = false;
  } cases[] = {
      // 100,000 variants: about 4.7 MB.
      {"a master of 100,000 variants", masterPlaylist(100000, [](int i) { return "v" + std::to_string(i) + ".m3u8"; }),
       bytesLine, 1},
      {"a playlist one byte past the bound",
       paddedTo(mediaPlaylist(
                    piecesOf(clip.body.size(), kPieces), [](int) { return "clip.ts"; }, true),
                MovieHops::kMaxPlaylistBytes + 1),
       bytesLine, 1},
      {"a playlist of no length that goes on", manyPieces(400000), bytesLine, 1, true},
      {"a master of one variant too many",
       masterPlaylist(MovieHops::kMostPlaylistVariants + 1, [](int i) { return "v" + std::to_string(i) + ".m3u8"; }),
       variantsLine, 1},
      {"masters nested past the variants", masterPlaylist(30, [](int) { return "nested.m3u8"; }), variantsLine, 2},
      {"one piece too many", manyPieces(MovieHops::kMostPlaylistSegments + 1),
       "the movie's playlists name more than " + std::to_string(MovieHops::kMostPlaylistSegments) + " pieces", 1},
      {"pieces resolved against a long address", masterPlaylist(1, [&](int) { return longName; }), addressesLine, 2},
      {"a long key kept by every piece",
       manyPieces(12000, "#EXT-X-KEY:METHOD=AES-128,URI=\"" + std::string(3000, 'k') + "\"\n"), addressesLine, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpReply reply = playlistReply(c.body);
    reply.noLength = c.noLength;
    server.on("/hostile.m3u8", reply);
    const size_t before = server.requests().size();
    const bool peakResets = gxtest::resetPeakResident();
    const int64_t heapBefore = gxtest::liveHeapBytes();
    const int64_t residentBefore = gxtest::residentBytes();
    const auto start = std::chrono::steady_clock::now();
    const std::string log = play(server.url("/hostile.m3u8"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
    EXPECT_NE(log.find("VideoPlayer: cannot play http://127.0.0.1: refused http://127.0.0.1: " + c.line),
              std::string::npos)
        << log;
    EXPECT_EQ(linesOf(log), 1u) << log;
    EXPECT_EQ(server.requests().size() - before, c.requests);
    dropPlayer();
    // The bounds keep well under what the demuxer would have taken (a gigabyte
    // for the 100,000 variants), and nothing is kept past the refusal.
    if (peakResets) {
      EXPECT_LT(gxtest::peakResidentBytes() - residentBefore, int64_t{128} << 20);
    }
    EXPECT_LT(gxtest::liveHeapBytes() - heapBefore, int64_t{4} << 20);
  }
}

// At each bound the movie plays: a playlist of exactly the bytes, a master of
// exactly the variants, a playlist of exactly the pieces.
TEST_F(VideoPlaylistTest, PlaylistsAtTheirBoundsPlay) {
  HttpTestServer server;
  server.on("/clip.ts", clip);
  server.on("/s.ts", segment);
  // Each variant's own piece: one piece opened by many variants before the movie plays is refused.
  for (int i = 0; i < MovieHops::kMostPlaylistVariants; ++i) {
    server.on("/variant" + std::to_string(i) + ".m3u8",
              playlistReply("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.1,\ns.ts?" + std::to_string(i) +
                            "\n#EXT-X-ENDLIST\n"));
  }
  server.on("/bytes.m3u8",
            playlistReply(paddedTo(mediaPlaylist(
                                       piecesOf(clip.body.size(), kPieces), [](int) { return "clip.ts"; }, true),
                                   MovieHops::kMaxPlaylistBytes)));
  server.on("/variants.m3u8", playlistReply(masterPlaylist(MovieHops::kMostPlaylistVariants, [](int i) {
              return "variant" + std::to_string(i) + ".m3u8";
            })));
  server.on("/pieces.m3u8", playlistReply(manyPieces(MovieHops::kMostPlaylistSegments)));
  for (const char* path : {"/bytes.m3u8", "/variants.m3u8", "/pieces.m3u8"}) {
    SCOPED_TRACE(path);
    const std::string log = play(server.url(path), true);
    EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
    EXPECT_GE(shownTime, 0) << log;
    EXPECT_EQ(linesOf(log), 0u) << log;
    dropPlayer();
  }
}

// A 6 s clip cut into 60 byte ranges of one address, and into 60 files, plays
// to its end: each piece asked for once, as its own range. Byte ranges of a
// file on the disk play to their end too.
TEST_F(VideoPlaylistTest, ManyShortPiecesPlayToTheirEnd) {
  HttpTestServer server;
  server.on("/clip.ts", clip);
  const std::vector<Piece> pieces = piecesOf(clip.body.size(), kPieces);
  for (int i = 0; i < kPieces; ++i) {
    HttpReply piece;
    piece.body = clip.body.substr(pieces[i].offset, pieces[i].length);
    server.on("/piece" + std::to_string(i) + ".ts", piece);
  }
  server.on("/ranges.m3u8", playlistReply(mediaPlaylist(
                                pieces, [](int) { return "clip.ts"; }, true)));
  server.on("/files.m3u8", playlistReply(mediaPlaylist(
                               pieces, [](int i) { return "piece" + std::to_string(i) + ".ts"; }, false)));

  TempDir local;
  local.write("clip.ts", clip.body);
  const std::string localList =
      local.write("ranges.m3u8", mediaPlaylist(pieces, [](int) { return "clip.ts"; }, true));

  for (const std::string& source : {server.url("/ranges.m3u8"), server.url("/files.m3u8"), localList}) {
    SCOPED_TRACE(source);
    const std::string log = play(source, false, source == localList);
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED})) << log;
    EXPECT_GE(shownTime, 5.9) << "the last picture was shown";
    EXPECT_EQ(linesOf(log), 0u) << log;
    dropPlayer();
  }
  std::vector<std::string> ranges;
  for (const HttpSeenRequest& r : server.requestsTo("/clip.ts")) ranges.push_back(r.header("Range"));
  std::vector<std::string> expected;
  for (const Piece& p : pieces) {
    expected.push_back("bytes=" + std::to_string(p.offset) + "-" + std::to_string(p.offset + p.length - 1));
  }
  EXPECT_EQ(ranges, expected);
}

// A piece refused while the movie plays stops it with one line naming it, as
// a read that fails does, never as a COMPLETED; nothing past it is asked for.
TEST_F(VideoPlaylistTest, APieceRefusedWhilePlayingStopsTheMovieOnce) {
  HttpTestServer server;
  server.on("/clip.ts", clip);
  const std::string byName = "http://localhost:" + std::to_string(server.port());
  server.on("/to-name.ts", [&] {
    HttpReply reply;
    reply.status = 302;
    reply.headers = {{"Location", byName + "/clip.ts"}};
    return reply;
  }());
  const std::vector<Piece> pieces = piecesOf(clip.body.size(), kPieces);
  const struct {
    const char* name;
    std::string address;
    std::string line;
  } cases[] = {
      {"off this machine", "http://192.0.2.7/clip.ts",
       "refused http://192.0.2.7: only https addresses, and http on this machine, are played"},
      {"a redirect to a name", "to-name.ts", "refused a redirect to http://localhost: only https addresses"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.on("/refused.m3u8", playlistReply(mediaPlaylist(
                                   pieces, [&](int i) { return i == 40 ? c.address : std::string("clip.ts"); }, true)));
    const size_t before = server.requestsTo("/clip.ts").size();
    const std::string log = play(server.url("/refused.m3u8"));
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED})) << log;
    EXPECT_NE(log.find("VideoPlayer: cannot play http://127.0.0.1: " + c.line), std::string::npos) << log;
    EXPECT_EQ(linesOf(log), 1u) << log;
    EXPECT_GT(shownTime, 0) << "the pieces before it played";
    EXPECT_EQ(server.requestsTo("/clip.ts").size() - before, 40u) << "nothing after it";
    dropPlayer();
  }
}

// The main thread never waits for a playlist being read: a player goes at once
// while its playlist drips or its variants stall; a playlist that drips is
// given up at the deadline.
TEST_F(VideoPlaylistTest, APlayerGoesAtOnceWhileItsPlaylistIsRead) {
  HttpTestServer server;
  HttpReply drip = playlistReply(manyPieces(200));
  drip.chunkBytes = 1;
  drip.chunkDelayMs = 5;
  server.on("/drip.m3u8", drip);
  HttpReply stalled = playlistReply(manyPieces(1));
  stalled.stallAfter = 10;
  server.on("/stalled.m3u8", stalled);
  server.on("/master.m3u8", playlistReply(masterPlaylist(MovieHops::kMostPlaylistVariants,
                                                         [](int i) { return "stalled.m3u8?" + std::to_string(i); })));
  ui::MovieDecoder::setTimeout(60);
  for (const char* path : {"/drip.m3u8", "/master.m3u8"}) {
    SCOPED_TRACE(path);
    const std::string waitedFor = std::string(path) == "/drip.m3u8" ? "/drip.m3u8" : "/stalled.m3u8";
    const size_t before = server.requestsTo(waitedFor).size();
    VideoPlayer* p = player(40, 30, 64, 48);
    p->setURL(server.url(path));
    p->play();
    frame();
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(waitedFor).size() > before; }));
    const auto start = std::chrono::steady_clock::now();
    scene->removeChild(p);
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  server.releaseStalls();

  ui::MovieDecoder::setTimeout(0.5);
  const auto start = std::chrono::steady_clock::now();
  const std::string log = play(server.url("/drip.m3u8"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "long before the drip ends";
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
  EXPECT_NE(log.find("VideoPlayer: cannot play http://127.0.0.1: timed out"), std::string::npos) << log;
  dropPlayer();
}

}  // namespace
}  // namespace gx::test
