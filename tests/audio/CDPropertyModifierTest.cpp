/*
 * Checks how values are faded over time, from the bare curve up to the objects that carry it. An
 * interpolator maps a position from 0 to 1 onto a range; a modifier passes that value to its
 * target's gain, pan, pitch or volume, and may stop the target at the end. The tests call modify()
 * with chosen positions, so no clock is involved. The last test covers the group that forwards
 * mute and enable changes to its members.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SimpleAudioTestSupport.h"
#include "audio/CDLongAudioSource.h"
#include "audio/CDPropertyModifier.h"
#include "audio/CDSoundEngine.h"
#include "audio/MusicPlayer.h"

namespace gx::test {
namespace {

using GxAudio::CDAudioInterruptTarget;
using GxAudio::CDAudioInterruptTargetGroup;
using GxAudio::CDFloatInterpolator;
using GxAudio::CDLongAudioSource;
using GxAudio::CDLongAudioSourceFader;
using GxAudio::CDSoundEngine;
using GxAudio::CDSoundEngineFader;
using GxAudio::CDSoundSource;
using GxAudio::CDSoundSourceFader;
using GxAudio::CDSoundSourcePanner;
using GxAudio::CDSoundSourcePitchBender;
using GxAudio::kIT_Exponential;
using GxAudio::kIT_Linear;
using GxAudio::kIT_SCurve;

TEST(CDFloatInterpolatorTest, CurvesGiveTheirValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The S-curve is 3t² - 2t³: t = 0.25 gives 0.1875 - 0.03125 = 0.15625. The rising exponential is
  // 2^(10(t-1)) - 0.001, so 0.03025 at the middle, while the falling one leaves 2^-5 = 0.03125 of
  // the range. At t = 0 the rising formula would be slightly negative, so the start is expected
  // exactly. An unknown type gives 0, and both a position past 1 and a NaN give the end value.
  struct Case {
    int type;
    float start;
    float end;
    float t;
    float value;
  } cases[] = {
      {kIT_Exponential, 0.0f, 1.0f, 0.5f, 0.030250f}, {kIT_Exponential, 1.0f, 0.0f, 0.5f, 0.03125f},
      {kIT_Exponential, 0.0f, 1.0f, 0.0f, 0.0f},      {kIT_SCurve, 0.0f, 1.0f, 0.5f, 0.5f},
      {kIT_SCurve, 2.0f, 4.0f, 0.5f, 3.0f},           {kIT_SCurve, 0.0f, 1.0f, 0.25f, 0.15625f},
      {kIT_Linear, 0.0f, 1.0f, 0.25f, 0.25f},         {kIT_Linear, 1.0f, 3.0f, 0.5f, 2.0f},
      {7, 1.0f, 3.0f, 0.5f, 0.0f},                    {kIT_Linear, 1.0f, 3.0f, 1.5f, 3.0f},
      {kIT_Exponential, 0.0f, 1.0f, nan, 1.0f},
  };
  for (const Case& c : cases) {
    CDFloatInterpolator curve(c.type, c.start, c.end);
    EXPECT_NEAR(curve.interpolate(c.t), c.value, 1e-6) << c.type << " " << c.start << "->" << c.end << " @" << c.t;
  }
}

class CDPropertyModifierTest : public SimpleAudioTest {
 protected:
  void SetUp() override {
    engine = std::make_unique<CDSoundEngine>();
    std::vector<short> silence(44100, 0);
    // 88200 bytes are 44100 samples of two bytes each, one second at this rate.
    ASSERT_TRUE(engine->loadBufferFromData(0, silence.data(), 0x1101, 88200, 44100));
  }
  void TearDown() override {
    // The source handles are locals of the test bodies, so they are gone by now and the engine
    // outlives them.
    engine.reset();
    SimpleAudioTest::TearDown();
  }
  std::unique_ptr<CDSoundEngine> engine;
};

TEST_F(CDPropertyModifierTest, ALinearFadeSetsTheCurveThenExactlyTheEndAndStopsTheSource) {
  std::unique_ptr<CDSoundSource> source = engine->soundSourceForSound(0, 0);
  ASSERT_NE(source, nullptr);
  // Looped, so the silence cannot run out by itself and the stop seen below must come from the
  // fader.
  source->setLooping(true);
  ASSERT_TRUE(source->play());
  CDSoundSourceFader fader(source.get(), kIT_Linear, 0.0f, 1.0f);
  fader.setStopTargetWhenComplete(true);
  fader.modify(0.25f);
  EXPECT_FLOAT_EQ(source->gain(), 0.25f);
  EXPECT_TRUE(source->isPlaying());
  // The end may change during a fade; the next modify() already aims at 0.8.
  fader.setEndValue(0.8f);
  EXPECT_FLOAT_EQ(fader.endValue(), 0.8f);
  fader.modify(1.0f);
  // Compared exactly: the last step must set the end value itself, without rounding from the
  // curve.
  EXPECT_EQ(source->gain(), 0.8f);
  EXPECT_FALSE(source->isPlaying());

  CDSoundSourcePanner panner(source.get(), kIT_Linear, -1.0f, 1.0f);
  // Three quarters of the way from -1 to 1 is -1 + 2 * 0.75 = 0.5.
  panner.modify(0.75f);
  EXPECT_FLOAT_EQ(source->pan(), 0.5f);
  CDSoundSourcePitchBender bender(source.get(), kIT_Linear, 1.0f, 2.0f);
  bender.modify(0.5f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
  CDSoundEngineFader master(engine.get(), kIT_Linear, 1.0f, 0.0f);
  master.modify(0.5f);
  EXPECT_FLOAT_EQ(engine->masterGain(), 0.5f);
  engine->setMasterGain(1.0f);
}

TEST_F(CDPropertyModifierTest, ALockedSourceIsSkippedByItsGroupUntilReleased) {
  ASSERT_TRUE(engine->defineSourceGroups({2}));
  std::unique_ptr<CDSoundSource> own = engine->soundSourceForSound(0, 0);
  ASSERT_NE(own, nullptr);
  // The handle holds one of the group's two sources, so three plays in a row must all land on the
  // other one.
  for (int i = 0; i < 3; ++i) EXPECT_NE(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false), own->sourceId());
  // Noted now, because the handle that knows the id is about to be released.
  const unsigned int lent = own->sourceId();
  own.reset();
  bool seen = false;
  // With the lock gone the group rotates over both sources again, so one of two plays must reach
  // the released one.
  for (int i = 0; i < 2; ++i) seen |= engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false) == lent;
  EXPECT_TRUE(seen);
}

TEST_F(CDPropertyModifierTest, TheLongSourceFaderPausesItsTargetAtTheEnd) {
  const std::string music = dir.path() + "music.wav";
  writeTone(music, 88200, 44100, 1, 440.0);
  CDLongAudioSource source;
  source.load(music);
  source.play();
  ASSERT_TRUE(source.isPlaying());
  CDLongAudioSourceFader fader(&source, kIT_Linear, 1.0f, 0.0f);
  fader.setStopTargetWhenComplete(true);
  fader.modify(0.5f);
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
  EXPECT_FLOAT_EQ(source.audioSourcePlayer()->volume(), 0.5f);
  fader.modify(1.0f);
  EXPECT_EQ(source.volume(), 0.0f);
  // For a long source, completing the fade means a pause rather than a stop.
  EXPECT_TRUE(source.paused());
  EXPECT_FALSE(source.isPlaying());
}

// Logs each call it receives, so the test can check the order of the group's calls and the absence
// of repeats as well as the final state.
struct RecordingTarget : CDAudioInterruptTarget {
  bool mute() const override { return muted; }
  void setMute(bool value) override {
    muted = value;
    calls.push_back(value ? "mute" : "unmute");
  }
  bool enabled() const override { return on; }
  void setEnabled(bool value) override {
    on = value;
    calls.push_back(value ? "enable" : "disable");
  }
  bool muted = false;
  bool on = true;
  std::vector<std::string> calls;
};

TEST(CDAudioInterruptTargetGroupTest, PassesChangesOnAndIgnoresRepeats) {
  CDAudioInterruptTargetGroup group;
  RecordingTarget first;
  RecordingTarget second;
  group.addAudioInterruptTarget(&first);
  // Joining brings a target to the group's current state at once, mute first and then enabled.
  EXPECT_EQ(first.calls, (std::vector<std::string>{"unmute", "enable"}));
  group.setMute(true);
  group.addAudioInterruptTarget(&second);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"mute", "enable"}));
  // The group already has both values, so neither call may reach a target.
  group.setMute(true);
  group.setEnabled(true);
  group.setMute(false);
  group.setEnabled(false);
  // Removed while disabled, the second target does not hear the enabling that follows and its log
  // ends with "disable".
  group.removeAudioInterruptTarget(&second);
  group.setEnabled(true);
  EXPECT_EQ(first.calls, (std::vector<std::string>{"unmute", "enable", "mute", "unmute", "disable", "enable"}));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"mute", "enable", "unmute", "disable"}));
}

}  // namespace
}  // namespace gx::test
