// A network movie opens only addresses that pass the address rule, at every
// hop: a redirect or a playlist leading to a name (localhost among them) is
// refused before any request reaches it, over http and https alike, with one
// log line naming it by scheme and host; hops that pass play. A list of other
// movies (a concat list) is no movie, and a playlist's opens are bounded.
#include <chrono>
#include <vector>

#include "VideoFixture.h"
#include "platform/FileUtils.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "ui/platform/MovieHops.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

HttpReply redirectTo(const std::string& location) {
  HttpReply reply;
  reply.status = 302;
  reply.headers = {{"Location", location}};
  return reply;
}

HttpReply playlistOf(const std::string& segment) {
  HttpReply reply;
  reply.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
  reply.body = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1.1,\n" +
               segment + "\n#EXT-X-ENDLIST\n";
  return reply;
}

HttpReply concatListOf(const std::string& entry) {
  HttpReply reply;
  reply.body = "ffconcat version 1.0\nfile " + entry + "\n";
  return reply;
}

// A master playlist naming `variant` as each of its `count` variants.
HttpReply masterOf(const std::string& variant, int count) {
  HttpReply reply;
  reply.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
  reply.body = "#EXTM3U\n";
  for (int i = 0; i < count; ++i) reply.body += "#EXT-X-STREAM-INF:BANDWIDTH=" + std::to_string(1000 + i) + "\n" + variant + "\n";
  return reply;
}

// How many requests reached a server under a name rather than a number.
size_t requestsByName(const HttpTestServer& server) {
  size_t named = 0;
  for (const HttpSeenRequest& r : server.requests()) named += r.header("Host").rfind("localhost", 0) == 0;
  return named;
}

class VideoHopsTest : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    segment.body = readVideoFile(VideoClips::segment());
    clip.body = readVideoFile(VideoClips::lossless());
    clip.ranges = true;
  }
  void TearDown() override {
    ui::MovieDecoder::setTimeout(10);
    VideoTest::TearDown();
  }

  // Plays the address (a file's path when `file`) until the first picture or a
  // stop; returns the log.
  std::string play(const std::string& url, bool file = false) {
    events.clear();
    ::testing::internal::CaptureStdout();
    player_ = playing(url, file);
    frame();  // over what an earlier player left on the screen
    ui::MoviePlayerController* m = movie(player_);
    for (int i = 0; i < 1000 && frameAt(kMidX, kMidY) < 0 && (events.empty() || events.back() == Event::PLAYING); ++i) {
      waitUntil([&] { return m->isPictureReadyAt(m->getCurrentPlaybackTime() + kStep); }, 0.01);
      frame();
    }
    return ::testing::internal::GetCapturedStdout();
  }
  void expectPlayed() {
    EXPECT_GE(frameAt(kMidX, kMidY), 0) << "a picture of the clip";
    EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
    scene->removeChild(player_);
  }
  void expectRefused(const std::string& log, const std::string& line) {
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    scene->removeChild(player_);
  }

  HttpReply segment;
  HttpReply clip;
  VideoPlayer* player_ = nullptr;
};

TEST_F(VideoHopsTest, RedirectsAreCheckedBeforeTheyAreFollowed) {
  HttpTestServer server;
  const std::string byName = "http://localhost:" + std::to_string(server.port());
  server.on("/clip.mkv", clip);
  server.on("/to-name", redirectTo(byName + "/clip.mkv?token=secret"));
  server.on("/to-number", redirectTo("/clip.mkv"));
  server.on("/twice", redirectTo(server.url("/to-name")));

  play(server.url("/to-number") + "?token=secret");
  expectPlayed();
  for (const char* path : {"/to-name", "/twice"}) {
    SCOPED_TRACE(path);
    const std::string log = play(server.url(path) + "?token=secret");
    expectRefused(log, "VideoPlayer: cannot play http://127.0.0.1: refused a redirect to http://localhost: only https "
                       "addresses, and http on this machine, are played");
  }
  EXPECT_EQ(requestsByName(server), 0u) << "no request reached the server by its name";
}

TEST_F(VideoHopsTest, APlaylistsAddressesAreCheckedBeforeTheyAreOpened) {
  HttpTestServer server;
  const std::string byName = "http://localhost:" + std::to_string(server.port());
  server.on("/segment.ts", segment);
  server.on("/numbers.m3u8", playlistOf(server.url("/segment.ts")));
  server.on("/relative.m3u8", playlistOf("segment.ts"));
  server.on("/name.m3u8", playlistOf(byName + "/segment.ts?token=secret"));
  server.on("/redirected.m3u8", playlistOf(server.url("/to-name.ts")));
  server.on("/to-name.ts", redirectTo(byName + "/segment.ts"));
  // A playlist that moved names its pieces beside where it moved to.
  server.on("/moved/list.m3u8", redirectTo("/here/list.m3u8"));
  server.on("/here/list.m3u8", playlistOf("segment.ts"));
  server.on("/here/segment.ts", segment);

  for (const char* path : {"/numbers.m3u8", "/relative.m3u8", "/moved/list.m3u8"}) {
    SCOPED_TRACE(path);
    play(server.url(path));
    expectPlayed();
  }
  const std::string named = play(server.url("/name.m3u8"));
  expectRefused(named, "refused http://localhost: only https addresses, and http on this machine, are played");
  const std::string redirected = play(server.url("/redirected.m3u8"));
  expectRefused(redirected, "refused a redirect to http://localhost: only https");
  EXPECT_EQ(requestsByName(server), 0u);
}

// A concat list names other movies, which its demuxer would open on its own:
// it is no container the player plays, whatever its entries are, so none of
// them is opened, nor the server a redirect of one leads to.
TEST_F(VideoHopsTest, AConcatListIsRefusedAndNothingItNamesIsOpened) {
  HttpTestServer first, second;
  const std::string port = std::to_string(second.port());
  first.on("/to-name.ffconcat", concatListOf("to-name.mkv"));
  first.on("/to-name.mkv", redirectTo("http://localhost:" + port + "/clip.mkv"));
  first.on("/to-any.ffconcat", concatListOf("to-any.mkv"));
  first.on("/to-any.mkv", redirectTo("http://0.0.0.0:" + port + "/clip.mkv"));
  first.on("/to-number.ffconcat", concatListOf("to-number.mkv"));
  first.on("/to-number.mkv", redirectTo(second.url("/clip.mkv")));
  first.on("/self.ffconcat", concatListOf("self.ffconcat"));
  second.on("/clip.mkv", clip);
  TempDir local;
  local.write("clip.mkv", clip.body);
  const std::string localList = local.write("list.ffconcat", "ffconcat version 1.0\nfile clip.mkv\n");

  const struct {
    std::string source;
    bool file;
  } cases[] = {{first.url("/to-name.ffconcat"), false},
               {first.url("/to-any.ffconcat"), false},
               {first.url("/to-number.ffconcat"), false},
               {first.url("/self.ffconcat"), false},
               {localList, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string log = play(c.source, c.file);
    expectRefused(log, "its container (concat) is not one the player plays");
  }
  for (const HttpSeenRequest& r : first.requests()) EXPECT_NE(r.path.find(".ffconcat"), std::string::npos) << r.path;
  EXPECT_TRUE(second.requests().empty());
}

// A playlist's opens are bounded, each with its line: one that names itself as
// its variants, and two with more variants than a movie may have (each would
// be read, and its first segment held open, before the movie plays): only the
// master is asked for. One whose segment is a concat list opens nothing that
// list names.
TEST_F(VideoHopsTest, APlaylistsOpensAreBounded) {
  HttpTestServer first, second;
  first.on("/self.m3u8", masterOf("self.m3u8", 10));
  std::string held = "#EXTM3U\n", wide = "#EXTM3U\n";
  for (int i = 0; i < 80; ++i) {
    const std::string name = "held" + std::to_string(i) + ".m3u8";
    held += "#EXT-X-STREAM-INF:BANDWIDTH=" + std::to_string(1000 + i) + "\n" + name + "\n";
    first.on("/" + name, playlistOf("segment.ts?" + std::to_string(i)));
  }
  for (int i = 0; i < 400; ++i) wide += "#EXT-X-STREAM-INF:BANDWIDTH=1000\nmissing" + std::to_string(i) + ".m3u8\n";
  HttpReply heldReply, wideReply;
  heldReply.body = held;
  wideReply.body = wide;
  first.on("/held.m3u8", heldReply);
  first.on("/wide.m3u8", wideReply);
  first.on("/segment.ts", segment);
  first.on("/concat.m3u8", playlistOf("list.ts"));
  first.on("/list.ts", concatListOf("to-second.ts"));
  first.on("/to-second.ts", redirectTo(second.url("/segment.ts")));
  second.on("/segment.ts", segment);

  using ui::MovieHops;
  const struct {
    const char* path;
    std::string line;
    size_t mostRequests;
  } cases[] = {
      {"/self.m3u8", "the movie opens one input more than " + std::to_string(MovieHops::kMostSameOpens) + " times",
       size_t(MovieHops::kMostSameOpens)},
      {"/held.m3u8", "the movie's playlists name more than " + std::to_string(MovieHops::kMostPlaylistVariants) +
       " variants", 1},
      {"/wide.m3u8", "the movie's playlists name more than " + std::to_string(MovieHops::kMostPlaylistVariants) +
       " variants", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const size_t before = first.requests().size();
    const auto start = std::chrono::steady_clock::now();
    const std::string log = play(first.url(c.path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    expectRefused(log, "refused http://127.0.0.1: " + c.line);
    EXPECT_EQ(log.find("VideoPlayer:"), log.rfind("VideoPlayer:")) << "one line: " << log;
    EXPECT_LE(first.requests().size() - before, c.mostRequests);
  }

  play(first.url("/concat.m3u8"));
  EXPECT_NE(events, std::vector<Event>{Event::PLAYING}) << "no picture from what the concat list names";
  scene->removeChild(player_);
  EXPECT_TRUE(first.requestsTo("/to-second.ts").empty());
  EXPECT_TRUE(second.requests().empty());
}

// Over TLS the client stays verified at every hop, and a redirect out of TLS
// is refused before a plain request goes anywhere.
TEST_F(VideoHopsTest, HttpsHopsStayVerifiedAndNeverLeaveTls) {
  TempDir certFolder;
  const TestCertificates certs = makeTestCertificates(certFolder.path());
  HttpTestServer::Options options;
  options.certificateFile = certs.serverFile;
  HttpTestServer secure(options);
  HttpTestServer plain;
  TempDir search;
  search.write("sslca.pem", readVideoFile(certs.caFile));
  FileUtils* files = FileUtils::getInstance();
  const std::vector<std::string> searchPaths = files->getSearchPaths();
  files->setSearchPaths({search.path()});
  files->purgeCachedEntries();
  secure.on("/clip.mkv", clip);
  secure.on("/to-number", redirectTo(secure.url("/clip.mkv")));
  secure.on("/to-plain", redirectTo(plain.url("/clip.mkv")));
  secure.on("/to-plain-name", redirectTo("http://localhost:" + std::to_string(plain.port()) + "/clip.mkv"));
  plain.on("/clip.mkv", clip);
  // A server whose certificate no authority the movie trusts has signed.
  TempDir otherFolder;
  HttpTestServer::Options otherOptions;
  otherOptions.certificateFile = makeTestCertificates(otherFolder.path()).serverFile;
  HttpTestServer untrusted(otherOptions);
  untrusted.on("/clip.mkv", clip);
  untrusted.on("/segment.ts", segment);
  secure.on("/list.ffconcat", concatListOf("to-untrusted.mkv"));
  secure.on("/to-untrusted.mkv", redirectTo(untrusted.url("/clip.mkv")));
  secure.on("/untrusted.m3u8", playlistOf("to-untrusted.ts"));
  secure.on("/to-untrusted.ts", redirectTo(untrusted.url("/segment.ts")));

  play(secure.url("/to-number"));
  expectPlayed();
  const std::string toPlain = play(secure.url("/to-plain"));
  expectRefused(toPlain, "refused a redirect to http://127.0.0.1: a movie keeps the protocol it was opened with");
  const std::string toName = play(secure.url("/to-plain-name"));
  expectRefused(toName, "refused a redirect to http://localhost: only https addresses");
  EXPECT_TRUE(plain.requests().empty());
  expectRefused(play(secure.url("/list.ffconcat")), "its container (concat) is not one the player plays");
  play(secure.url("/untrusted.m3u8"));
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
  scene->removeChild(player_);
  EXPECT_TRUE(untrusted.requests().empty());
  files->setSearchPaths(searchPaths);
  files->purgeCachedEntries();
}

}  // namespace
}  // namespace gx::test
