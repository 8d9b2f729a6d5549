// A decoder's end never waits on its reading thread past a bound, whatever the
// thread is inside: here a host name's lookup that a stalled resolver holds and
// nothing interrupts. The thread is left to end on its own once the lookup
// gives up, touching nothing of the player's (under AddressSanitizer), and
// the process ends cleanly with it still held or ending while its statics go.
#include <cstdlib>
#include <memory>

#include "StalledResolver.h"
#include "VideoFixture.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

const std::string kStalledMovie = std::string("https://movie") + StalledResolver::kDomain + "/clip.mkv";

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class VideoEndTest : public VideoTest {
 protected:
  void SetUp() override {
    StalledResolver::arm();
    VideoTest::SetUp();
  }
  void TearDown() override {
    StalledResolver::release();
    waitUntil([] { return ui::MovieDecoder::leftRunning() == 0; });
    ui::MovieDecoder::setTimeout(10);
    VideoTest::TearDown();
  }
};

// A player's movie goes within the bound while its lookup is held: the player
// removed, several removed at once (each waits its own bound, none the
// others'), or given a file in its place, which then plays. The threads end
// once the lookups give up.
TEST_F(VideoEndTest, AMovieGoesWithinTheBoundWhileItsNameIsLookedUp) {
  ui::MovieDecoder::setTimeout(60);
  const struct {
    const char* name;
    int players;
    bool replaced;
  } cases[] = {
      {"a player removed", 1, false},
      {"three players removed at once", 3, false},
      {"a file in place of the address", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int begun = StalledResolver::lookupsBegun();
    const int left = ui::MovieDecoder::leftRunning();
    VideoPlayer* p = nullptr;
    for (int i = 0; i < c.players; ++i) p = playing(kStalledMovie, false);
    frame();
    ASSERT_TRUE(waitUntil([&] { return StalledResolver::lookupsBegun() >= begun + c.players; }));
    const auto start = std::chrono::steady_clock::now();
    if (c.replaced) {
      p->setFileName(VideoClips::lossless());
    } else {
      scene->removeAllChildren();
      PoolManager::getInstance()->getCurrentPool()->clear();
    }
    EXPECT_LT(secondsSince(start), 1.0 * c.players);
    EXPECT_EQ(ui::MovieDecoder::leftRunning(), left + c.players);
    if (c.replaced) {
      events.clear();
      p->play();
      readyFrame(p);
      EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
      EXPECT_EQ(frameAt(kMidX, kMidY), 0);
      scene->removeAllChildren();
    }
  }
  StalledResolver::release();
  EXPECT_TRUE(waitUntil([] { return ui::MovieDecoder::leftRunning() == 0; }));
  frame();
}

// A decoder of its own, with the queues it shares with its thread.
std::unique_ptr<ui::MovieDecoder> stalledDecoder() {
  ui::MovieDecoder::Settings settings;
  settings.address = ui::MovieAddress::forNetwork(kStalledMovie);
  return std::make_unique<ui::MovieDecoder>(settings, std::make_shared<ui::VideoFrameQueue>(),
                                            std::make_shared<ui::SoundChunkQueue>());
}

// Set in the exiting process: the held lookup gives up while the process's
// statics go, and the exit waits for the left thread to end.
bool s_releaseInExit = false;
struct ReleaseInExit {
  ~ReleaseInExit() {
    if (!s_releaseInExit) return;
    StalledResolver::release();
    VideoTest::waitUntil([] { return ui::MovieDecoder::leftRunning() == 0; }, 10);
  }
} s_releaseInExitAtTheEnd;  // made before main: it goes after the statics made since

// The process exits while a left thread's lookup is still held, or while it
// ends: no hang and nothing touched that the exit freed.
TEST(VideoEndExitTest, TheProcessExitsCleanlyWithALeftThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (bool releaseInExit : {false, true}) {
    SCOPED_TRACE(releaseInExit);
    EXPECT_EXIT(
        {
          StalledResolver::arm();
          s_releaseInExit = releaseInExit;
          ui::MovieDecoder::setTimeout(60);
          auto decoder = stalledDecoder();
          if (!VideoTest::waitUntil([] { return StalledResolver::lookupsBegun() > 0; })) std::_Exit(3);
          decoder.reset();
          if (ui::MovieDecoder::leftRunning() != 1) std::_Exit(4);
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace gx::test
