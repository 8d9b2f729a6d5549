// A network movie opens only addresses that pass the address rule, at every
// hop: a redirect or a playlist leading to a name (localhost among them) is
// refused before any request reaches it, over http and https alike, with one
// log line naming it by scheme and host; hops that pass play.
#include <vector>

#include "VideoFixture.h"
#include "platform/FileUtils.h"
#include "support/HttpTestServer.h"
#include "support/TestCertificates.h"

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
    ClipRecipe ts;
    ts.video = ClipRecipe::Video::Mpeg4;
    ts.container = "mpegts";
    std::string error;
    const std::string path = VideoClips::folder().path() + "segment.ts";
    ASSERT_TRUE(writeClip(path, ts, &error)) << error;
    segment.body = readVideoFile(path);
    clip.body = readVideoFile(VideoClips::lossless());
    clip.ranges = true;
  }
  void TearDown() override {
    ui::MovieDecoder::setTimeout(10);
    VideoTest::TearDown();
  }

  // Plays the address until the first picture or a stop; returns the log.
  std::string play(const std::string& url) {
    events.clear();
    player_ = player(40, 30, 64, 48);
    ::testing::internal::CaptureStdout();
    player_->setURL(url);
    player_->play();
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

  for (const char* path : {"/numbers.m3u8", "/relative.m3u8"}) {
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

  play(secure.url("/to-number"));
  expectPlayed();
  const std::string toPlain = play(secure.url("/to-plain"));
  expectRefused(toPlain, "refused a redirect to http://127.0.0.1: a movie keeps the protocol it was opened with");
  const std::string toName = play(secure.url("/to-plain-name"));
  expectRefused(toName, "refused a redirect to http://localhost: only https addresses");
  EXPECT_TRUE(plain.requests().empty());
  files->setSearchPaths(searchPaths);
  files->purgeCachedEntries();
}

}  // namespace
}  // namespace gx::test
