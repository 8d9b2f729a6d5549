// Sources a video player cannot play end in one STOPPED, a log line naming the
// file, or the address by its scheme and host only, and nothing drawn: files
// that are no video, cut short, of absurd size or without pictures; network
// addresses that are refused, missing or stalled. Addresses over loopback http
// play. A player may go while its thread opens or decodes.
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "VideoFixture.h"
#include "support/HttpTestServer.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

class VideoInputTest : public VideoTest {
 protected:
  void TearDown() override {
    ui::MovieDecoder::setTimeout(10);
    VideoTest::TearDown();
  }
  // Plays the source until an event other than PLAYING (at most ~5 s); returns the log.
  std::string playUntilStopped(VideoPlayer* p) {
    ::testing::internal::CaptureStdout();
    p->play();
    for (int i = 0; i < 500 && (events.empty() || events.back() == Event::PLAYING); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      frame();
    }
    for (int i = 0; i < 5; ++i) frame();
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(VideoInputTest, FilesThatCannotPlayStopOnceWithALogLine) {
  std::string error;
  ClipRecipe huge;
  huge.width = 9000;
  huge.height = 2;
  huge.frames = 2;
  const std::string hugePath = VideoClips::folder().path() + "huge.mkv";
  ASSERT_TRUE(writeClip(hugePath, huge, &error)) << error;
  ClipRecipe silentPictures;
  silentPictures.video = ClipRecipe::Video::None;
  silentPictures.tone = true;
  const std::string tonePath = VideoClips::folder().path() + "tone.mkv";
  ASSERT_TRUE(writeClip(tonePath, silentPictures, &error)) << error;
  const std::string clip = readVideoFile(VideoClips::lossless());
  // A FIFO would hold the open until a writer came, for good.
  const std::string fifoPath = VideoClips::folder().path() + "fifo.mkv";
  ASSERT_TRUE(::mkfifo(fifoPath.c_str(), 0600) == 0 || errno == EEXIST);
  const struct {
    const char* name;
    std::string path;
    const char* why;
  } cases[] = {
      {"not a video", VideoClips::folder().write("notes.mkv", "these are notes, not a movie\n"), ""},
      {"cut inside its header", VideoClips::folder().write("cut.mkv", clip.substr(0, 120)), ""},
      {"pictures over 8192 wide", hugePath, "picture size 9000x2 out of range"},
      {"no video stream", tonePath, "no video stream"},
      {"no such file", VideoClips::folder().path() + "missing.mkv", ""},
      {"a FIFO", fifoPath, "refused an input: not a regular file"},
      {"a folder", VideoClips::folder().path(), "refused an input: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    VideoPlayer* p = player(40, 30, 64, 48);
    p->setFileName(c.path);
    const std::string log = playUntilStopped(p);
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
    EXPECT_NE(log.find("VideoPlayer: cannot play " + c.path + ": " + c.why), std::string::npos) << log;
    EXPECT_TRUE(clearAt(72, 54)) << "nothing drawn";
    // Played again, it stops again, once.
    events.clear();
    playUntilStopped(p);
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
    scene->removeChild(p);
  }
}

// A name the file utilities find nowhere leaves the player without an address,
// so its commands do nothing; the log names the file it was asked for, once.
TEST_F(VideoInputTest, ANameFoundNowhereIsNamedInTheLog) {
  VideoPlayer* p = player(40, 30, 64, 48);
  ::testing::internal::CaptureStdout();
  p->setFileName("clips/nowhere.mkv");
  p->play();
  for (int i = 0; i < 5; ++i) frame();
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(events.empty());
  const std::string line = "VideoPlayer: cannot play clips/nowhere.mkv: no such file\n";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << log;
  scene->removeChild(p);
}

TEST_F(VideoInputTest, NetworkAddressesOverLoopbackHttpPlayAndOthersStopWithoutTheirPathInTheLog) {
  HttpTestServer server;
  HttpReply clip;
  clip.body = readVideoFile(VideoClips::lossless());
  clip.ranges = true;
  server.on("/clip.mkv", clip);
  HttpReply stalled;
  stalled.body = clip.body;
  stalled.stallAfter = 0;
  server.on("/stalled.mkv", stalled);
  ui::MovieDecoder::setTimeout(0.5);

  VideoPlayer* good = player(40, 30, 64, 48);
  good->setURL(server.url("/clip.mkv") + "?token=secret");
  good->play();
  readyFrame(good);
  EXPECT_EQ(frameAt(72, 54), 0);
  good->seekTo(20 / 30.0f + 0.01f);
  readyFrame(good);
  EXPECT_EQ(frameAt(72, 54), 20);
  scene->removeChild(good);

  const struct {
    std::string url;
    std::string logged;
    const char* why;
  } cases[] = {
      {"http://192.0.2.7/secret/clip.mkv?token=secret", "http://192.0.2.7", "only https addresses"},
      {"ftp://user:secret@127.0.0.1/clip.mkv?token=secret", "ftp://127.0.0.1", "only https addresses"},
      {server.url("/secret/missing.mkv") + "?token=secret", "http://127.0.0.1", ""},
      {server.url("/stalled.mkv") + "?token=secret#t", "http://127.0.0.1", "timed out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    events.clear();
    VideoPlayer* p = player(40, 30, 64, 48);
    p->setURL(c.url);
    const std::string log = playUntilStopped(p);
    EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
    EXPECT_NE(log.find("VideoPlayer: cannot play " + c.logged + ": " + c.why), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    scene->removeChild(p);
  }
  server.releaseStalls();
}

// The main thread never waits for a stalled stream or a busy decoder: a player
// goes at once, whatever its thread is doing.
TEST_F(VideoInputTest, APlayerGoesAtOnceWhileItsThreadOpensOrDecodes) {
  HttpTestServer server;
  HttpReply stalled;
  stalled.body = readVideoFile(VideoClips::lossless());
  stalled.stallAfter = 0;
  server.on("/stalled.mkv", stalled);
  ui::MovieDecoder::setTimeout(60);
  for (const std::string& source : {server.url("/stalled.mkv"), VideoClips::lossy(), VideoClips::lossless()}) {
    SCOPED_TRACE(source);
    VideoPlayer* p = player(40, 30, 64, 48);
    if (source.rfind("http", 0) == 0) {
      p->setURL(source);
    } else {
      p->setFileName(source);
    }
    p->play();
    frame();
    frame();
    const auto start = std::chrono::steady_clock::now();
    scene->removeChild(p);
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  }
  server.releaseStalls();
}

}  // namespace
}  // namespace gx::test
