// The audio session's view of the desktop's sound: other programs' streams and
// the default output's route and mute, from a private PulseAudio server with a
// null sink, another program (pulse_test_player) playing and pausing on it.
#include <gtest/gtest.h>
#include <pulse/glib-mainloop.h>
#include <pulse/pulseaudio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SimpleAudioTestSupport.h"
#include "audio/CDAudioManager.h"
#include "platform/host/AudioSession.h"
#include "platform/host/SoundServerMonitor.h"
#include "support/EnvironmentMissing.h"
#include "support/PrivatePulseServer.h"
#include "support/SpawnedCommand.h"
#include "support/StdoutLog.h"
#include "support/TempDir.h"
#include "support/ToolkitPump.h"

namespace gx::test {
namespace {

TEST(SoundRoute, NamesTheDefaultOutputAsThePhonesSessionDoes) {
  const struct {
    bool found, muted;
    unsigned type;
    const char* port;
    const char* form;
    const char* route;
  } cases[] = {
      {false, false, 2, "", "", ""},
      {true, true, 2, "analog-output-speaker", "", ""},
      {true, false, 2, "analog-output-speaker", "", "Speaker"},
      {true, false, 3, "analog-output-headphones", "", "Headphone"},
      {true, false, 6, "", "", "Headset"},
      {true, false, 10, "hdmi-output-0", "", "HDMI"},
      {true, false, 15, "headset-output", "", "Bluetooth"},
      {true, false, 0, "[Out] Headphones", "", "Headphone"},
      {true, false, 0, "", "headset", "Headset"},
      {true, false, 0, "", "", "Speaker"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::soundRouteFor(c.found, c.muted, c.type, c.port, c.form), c.route) << c.port << " " << c.type;
  }
}

// The audio test's OpenAL writes a wave file, not to this server.
class SoundServerTest : public SimpleAudioTest {
 protected:
  void SetUp() override {
    std::string why;
    if (!server.start(&why)) return environmentMissing(why);
    host::startSoundServerMonitor();
  }
  void TearDown() override {
    host::stopSoundServerMonitor();
    unsetenv("PULSE_SERVER");
    SimpleAudioTest::TearDown();
  }
  // Another program on the server; false when it did not start playing.
  bool startPlayer(SpawnedCommand& player) {
    return player.start({TOLVIK_PULSE_TEST_PLAYER}) &&
           player.waitUntil([&] { return player.output().find("playing") != std::string::npos; }, nullptr, 10);
  }
  static bool otherPlays() { return AudioSession::isOtherAudioPlaying(); }

  PrivatePulseServer server;
};

TEST_F(SoundServerTest, AnotherProgramPlayingPausingAndEndingIsFollowed) {
  // Muting the output first tells when the monitor has heard the server.
  ASSERT_EQ(server.pactl("set-sink-mute tolvik_test 1"), 0);
  ASSERT_TRUE(pumpToolkitUntil([] { return AudioSession::route().empty(); })) << AudioSession::route();
  ASSERT_EQ(server.pactl("set-sink-mute tolvik_test 0"), 0);
  ASSERT_TRUE(pumpToolkitUntil([] { return AudioSession::route() == "Speaker"; }));
  EXPECT_FALSE(otherPlays());

  SpawnedCommand player;
  ASSERT_TRUE(startPlayer(player)) << player.output();
  ASSERT_TRUE(pumpToolkitUntil(otherPlays));
  player.send("pause\n");
  ASSERT_TRUE(pumpToolkitUntil([] { return !otherPlays(); })) << player.output();
  player.send("play\n");
  ASSERT_TRUE(pumpToolkitUntil(otherPlays)) << player.output();
  player.closeInput();  // it ends
  ASSERT_TRUE(pumpToolkitUntil([] { return !otherPlays(); }));
}

// A playback stream of this process (as OpenAL's would be) on the server, driven
// from the main thread through GLib's loop like the monitor: libpulse recycles its
// packets between the threads that use it through lists ThreadSanitizer cannot
// see, so the test keeps to one thread.
class OwnPulseStream {
 public:
  OwnPulseStream() : loop_(pa_glib_mainloop_new(nullptr)) {
    context_ = pa_context_new(pa_glib_mainloop_get_api(loop_), "tolvik test");
    if (context_) pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr);
  }
  ~OwnPulseStream() {
    if (stream_) {
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    if (context_) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    pa_glib_mainloop_free(loop_);
  }
  // Connects, starts the stream and writes a second of silence; false on failure.
  bool play() {
    if (!context_) return false;
    pumpToolkitUntil([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY ||
                                     !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)); },
                     kEnvironmentStartSeconds);
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) return false;
    const pa_sample_spec spec = {PA_SAMPLE_S16LE, 44100, 2};
    stream_ = pa_stream_new(context_, "own", &spec, nullptr);
    if (!stream_ || pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) != 0 ||
        !pumpToolkitUntil([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; }, kEnvironmentStartSeconds)) {
      return false;
    }
    std::vector<char> silence(44100 * 4);
    return pa_stream_write(stream_, silence.data(), silence.size(), nullptr, 0, PA_SEEK_RELATIVE) == 0;
  }

 private:
  pa_glib_mainloop* loop_;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
};

TEST_F(SoundServerTest, OurOwnStreamsAreNotAnotherProgramsSound) {
  OwnPulseStream own;
  ASSERT_TRUE(own.play());
  // Another program then comes and goes: the answer follows it alone.
  SpawnedCommand player;
  ASSERT_TRUE(startPlayer(player));
  ASSERT_TRUE(pumpToolkitUntil(otherPlays));
  player.kill();
  ASSERT_TRUE(pumpToolkitUntil([] { return !otherPlays(); }));
}

TEST_F(SoundServerTest, TheMusicModeYieldsToAnotherProgramAndAMutedOutputIsAMutedDevice) {
  SpawnedCommand player;
  ASSERT_TRUE(startPlayer(player));
  ASSERT_TRUE(pumpToolkitUntil(otherPlays));
  GxAudio::CDAudioManager::configure(GxAudio::kAMM_FxPlusMusicIfNoOtherAudio);
  GxAudio::CDAudioManager* manager = GxAudio::CDAudioManager::sharedManager();
  EXPECT_FALSE(manager->willPlayBackgroundMusic());
  EXPECT_EQ(AudioSession::category(), "ambient");
  EXPECT_FALSE(manager->isDeviceMuted());
  ASSERT_EQ(server.pactl("set-sink-mute tolvik_test 1"), 0);
  ASSERT_TRUE(pumpToolkitUntil([&] { return manager->isDeviceMuted(); }));
  player.kill();
  ASSERT_TRUE(pumpToolkitUntil([] { return !otherPlays(); }));
  manager->setMode(GxAudio::kAMM_FxPlusMusicIfNoOtherAudio);
  EXPECT_TRUE(manager->willPlayBackgroundMusic());
}

TEST_F(SoundServerTest, WhenTheServerGoesTheAnswersGoBackToSilenceAndTheSpeaker) {
  SpawnedCommand player;
  ASSERT_TRUE(startPlayer(player));
  ASSERT_TRUE(pumpToolkitUntil(otherPlays));
  ASSERT_EQ(server.pactl("set-sink-mute tolvik_test 1"), 0);
  ASSERT_TRUE(pumpToolkitUntil([] { return AudioSession::route().empty(); }));
  StdoutLog log;
  server.stop();
  ASSERT_TRUE(pumpToolkitUntil([] { return !otherPlays() && AudioSession::route() == "Speaker"; }));
  EXPECT_TRUE(log.has("sound: no sound server answers")) << log.text();
}

// Another program already playing when the game starts: the launch takes the
// server's first answer before anything asks, so the music mode yields from the
// manager's first decision, without a frame pumped in between.
TEST_F(SoundServerTest, AnotherProgramPlayingAtLaunchIsKnownBeforeTheFirstQuestion) {
  host::stopSoundServerMonitor();
  SpawnedCommand player;
  ASSERT_TRUE(startPlayer(player));
  host::startSoundServerMonitor();
  // Generous: the launch's own bound is a quarter second, for a loaded machine.
  ASSERT_TRUE(host::awaitFirstSoundServerAnswer(20000));
  EXPECT_TRUE(otherPlays());
  GxAudio::CDAudioManager::configure(GxAudio::kAMM_FxPlusMusicIfNoOtherAudio);
  EXPECT_FALSE(GxAudio::CDAudioManager::sharedManager()->willPlayBackgroundMusic());
  EXPECT_TRUE(host::awaitFirstSoundServerAnswer(0)) << "answered once is answered";
}

// A server that takes the connection and never speaks: the wait ends at its
// bound, other programs count as silent, and it is said once.
TEST(SoundServerSilent, TheFirstAnswerIsWaitedForAtMostItsBoundAndSaidOnce) {
  const TempDir folder;
  const std::string path = folder.path() + "native";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
  StdoutLog log;
  host::startSoundServerMonitor();
  EXPECT_FALSE(host::awaitFirstSoundServerAnswer(100));
  EXPECT_FALSE(host::awaitFirstSoundServerAnswer(100));
  EXPECT_FALSE(AudioSession::isOtherAudioPlaying());
  EXPECT_EQ(log.count("sound: the sound server did not answer within 100 ms"), 1u) << log.text();
  host::stopSoundServerMonitor();
  unsetenv("PULSE_SERVER");
  close(listener);
}

TEST(SoundServerAbsent, OtherProgramsCountAsSilentAndTheOutputAsTheSpeaker) {
  setenv("PULSE_SERVER", "unix:/nonexistent/native", 1);
  StdoutLog log;
  host::startSoundServerMonitor();
  EXPECT_TRUE(pumpToolkitUntil([&] { return log.has("sound: no sound server answers"); })) << log.text();
  EXPECT_FALSE(AudioSession::isOtherAudioPlaying());
  EXPECT_EQ(AudioSession::route(), "Speaker");
  host::stopSoundServerMonitor();
  unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace gx::test
