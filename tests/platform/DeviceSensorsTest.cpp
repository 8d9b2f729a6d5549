// The device's motion and vibration on a desktop: acceleration events from a fake
// IIO accelerometer folder, sampled on GLib's main context as the frame caller
// pumps it, and vibration as rumble on SDL's virtual game controllers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerAcceleration.h"
#include "platform/Device.h"
#include "platform/host/AccelerometerDispatcher.h"
#include "platform/host/GameControllers.h"
#include "platform/host/IioAccelerometer.h"
#include "support/PlantedFiles.h"
#include "support/StdoutLog.h"
#include "support/ToolkitPump.h"
#include "support/TempDir.h"

namespace gx {
namespace {

using test::pumpToolkitUntil;

// A virtual game controller (SDL's), without motion sensors; its rumble goes to
// `rumble` with `userdata`. Its device index, or -1.
int attachVirtualPad(const char* name, int (*rumble)(void*, Uint16, Uint16) = nullptr, void* userdata = nullptr) {
  // Value-initialised, so the fields not set below stay zero or null; a null Rumble means the pad
  // has no rumble callback.
  SDL_VirtualJoystickDesc desc{};
  // SDL checks the version field and refuses to attach a description without it.
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = 6;
  desc.nbuttons = 15;
  desc.name = name;
  // SDL hands this pointer back to the callback on each rumble, so what it points to must stay put
  // until the pad is detached.
  desc.userdata = userdata;
  desc.Rumble = rumble;
  return SDL_JoystickAttachVirtualEx(&desc);
}

// An IIO device folder: the three raw channels and the attributes given.
void writeIioDevice(const test::TempDir& root, const std::string& name, double x, double y, double z,
                    const std::vector<std::pair<std::string, std::string>>& attributes = {{"in_accel_scale", "0.001"}}) {
  // The cast to long drops any fraction, since a raw channel holds a whole number. Calling this
  // again for the same folder overwrites the channels, which is how the tests tilt the device
  // during sampling.
  root.write(name + "/in_accel_x_raw", std::to_string(static_cast<long>(x)) + "\n");
  root.write(name + "/in_accel_y_raw", std::to_string(static_cast<long>(y)) + "\n");
  root.write(name + "/in_accel_z_raw", std::to_string(static_cast<long>(z)) + "\n");
  for (const auto& attribute : attributes) root.write(name + "/" + attribute.first, attribute.second + "\n");
}

// Each axis is -(raw + offset) * scale / g. With raw z 1000, offset 100 and scale 0.00980665 this
// gives -(1100 * 0.00980665) / 9.80665 = -1.1.
TEST(IioAcceleration, IsRawPlusOffsetTimesScaleAsThePhonesGravity) {
  const double g = host::kStandardGravity;
  // The cases share the raw values 0, 10 and 1000. An axis scale replaces the shared one for its
  // own axis only: z doubles to -2.0 while y stays at -0.01. Without a scale the factor is 1, so
  // raw z is taken as 1000 metres per second squared.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> attributes;
    double x, y, z;
  } cases[] = {
      {"a shared scale", {{"in_accel_scale", "0.00980665"}}, 0.0, -0.01, -1.0},
      {"an axis scale wins", {{"in_accel_scale", "0.00980665"}, {"in_accel_z_scale", "0.0196133"}}, 0.0, -0.01, -2.0},
      {"offsets", {{"in_accel_scale", "0.00980665"}, {"in_accel_offset", "100"}}, -0.1, -0.11, -1.1},
      {"no scale: metres per second squared", {}, 0.0, -10 / g, -1000 / g},
  };
  for (const auto& c : cases) {
    // A new folder for each case, or attribute files left by an earlier case would change the next
    // result.
    test::TempDir root;
    writeIioDevice(root, "iio:device0", 0, 10, 1000, c.attributes);
    host::AccelerometerSample sample;
    ASSERT_TRUE(host::readIioAcceleration(root.path() + "iio:device0", &sample)) << c.name;
    EXPECT_NEAR(sample.x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(sample.y, c.y, 1e-9) << c.name;
    EXPECT_NEAR(sample.z, c.z, 1e-9) << c.name;
  }
  const std::string tooLong(80, '1');
  // The whole text has to be one finite number of reasonable length: a numeric prefix ("12abc"),
  // an overflow ("1e999") and 80 digits are refused, as are the words for infinity and
  // not-a-number.
  for (const std::string& bad : {std::string("abc"), std::string("12abc"), std::string(""), std::string("inf"),
                                 std::string("nan"), std::string("1e999"), tooLong}) {
    test::TempDir root;
    writeIioDevice(root, "d", 0, 0, 0);
    // Only y is spoilt; x and z still hold valid zeros, so one bad channel is enough to fail the
    // whole reading.
    root.write("d/in_accel_y_raw", bad);
    host::AccelerometerSample sample;
    EXPECT_FALSE(host::readIioAcceleration(root.path() + "d", &sample)) << bad;
  }
}

// The three cases fix the axis mapping: x is -sdl[0] / g, y is sdl[2] / g and z is -sdl[1] / g. At
// rest and flat, SDL reports +g on its second axis, which becomes z = -1.
TEST(ControllerAcceleration, AControllerHeldFlatIsAPhoneLyingFaceUp) {
  const double g = host::kStandardGravity;
  const struct {
    const char* name;
    float sdl[3];
    double x, y, z;
  } cases[] = {
      {"flat, at rest", {0, float(g), 0}, 0, 0, -1},
      {"top edge up", {0, 0, float(-g)}, 0, -1, 0},
      {"right edge up", {float(g), 0, 0}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    const host::AccelerometerSample sample = host::controllerAccelerationOnDeviceAxes(c.sdl);
    // The tolerance is wider than in the IIO test because SDL's inputs are floats.
    EXPECT_NEAR(sample.x, c.x, 1e-6) << c.name;
    EXPECT_NEAR(sample.y, c.y, 1e-6) << c.name;
    EXPECT_NEAR(sample.z, c.z, 1e-6) << c.name;
  }
}

// The dispatcher sampling a fake IIO folder, with a director to dispatch to.
class AccelerometerSamplingTest : public ::testing::Test {
 protected:
  // Values copied out of the event, so a test can look at them after the callback has returned.
  struct Seen {
    double x, y, z, timestamp;
  };
  void SetUp() override {
    director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(true);
    listener = EventListenerAcceleration::create([this](Acceleration* a, Event*) {
      // The sample is recorded before the hook runs, so it counts even when the hook switches off
      // or destroys the dispatcher that is sending it.
      seen.push_back({a->x, a->y, a->z, a->timestamp});
      if (onSample) onSample();
    });
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    host::setIioDeviceFolder(root.path() + "devices");
    // Drops any dispatcher left from before, with its settings; the next line's call creates a new
    // one. The folder is already redirected by then, so the new one cannot sample the machine's
    // real sensor.
    AccelerometerDispatcher::destroyInstance();
    // Portrait passes the axes through unrotated, so the tests can compare them with the raw files
    // directly.
    dispatcher()->setInterfaceOrientation(AccelerometerDispatcher::PORTRAIT);
    dispatcher()->setAccelerometerInterval(0.01f);
  }
  void TearDown() override {
    // Sampling ends first, while the listener and the director it dispatches to still exist.
    AccelerometerDispatcher::destroyInstance();
    host::setIioDeviceFolder("/sys/bus/iio/devices");
    director->getEventDispatcher()->removeEventListener(listener);
    director->release();
  }
  static AccelerometerDispatcher* dispatcher() { return AccelerometerDispatcher::sharedAccelerometerDispatcher(); }
  // The count is a running total over the test, not the number of further samples, so later calls
  // must ask for a higher one.
  bool pumpUntilSeen(size_t count) { return pumpToolkitUntil([&] { return seen.size() >= count; }); }

  test::TempDir root;
  Director* director = nullptr;
  EventListenerAcceleration* listener = nullptr;
  std::vector<Seen> seen;
  std::function<void()> onSample;
};

TEST_F(AccelerometerSamplingTest, TheFirstIioAccelerometerIsSampledWhileEnabled) {
  root.write("devices/iio:device0/in_illuminance_raw", "300\n");  // a light sensor first
  // Device 1 must win: device 0 has no acceleration channels and device 2 comes later. Raw 981 at
  // scale 0.001 is 0.981 metres per second squared, about 0.1 g, and the sign flips to give -0.1.
  writeIioDevice(root, "devices/iio:device1", 981, 1962, -9807);
  writeIioDevice(root, "devices/iio:device2", 1, 1, 1);
  Device::setAccelerometerEnabled(true);
  ASSERT_TRUE(pumpUntilSeen(1));
  EXPECT_NEAR(seen[0].x, -0.1, 1e-3);
  EXPECT_NEAR(seen[0].y, -0.2, 1e-3);
  EXPECT_NEAR(seen[0].z, 1.0, 1e-3);
  EXPECT_GT(seen[0].timestamp, 0);

  // Tilted: the next samples follow, later in time.
  writeIioDevice(root, "devices/iio:device1", 0, -9807, 0);
  // Waits for the new value rather than for one more sample, because a sample read from the old
  // files may still arrive after the rewrite.
  ASSERT_TRUE(pumpToolkitUntil([&] { return std::fabs(seen.back().y - 1.0) < 1e-3; }));
  EXPECT_GT(seen.back().timestamp, seen[0].timestamp);

  // Rotated by the interface orientation like any sample (landscape right).
  dispatcher()->setInterfaceOrientation(AccelerometerDispatcher::LANDSCAPE_RIGHT);
  // The sample now held is (0, 1) in portrait; landscape right turns it into x = -y = -1 and y =
  // 0. Only a sample that arrives after the change can show that.
  const size_t before = seen.size();
  ASSERT_TRUE(pumpUntilSeen(before + 1));
  EXPECT_NEAR(seen.back().x, -1.0, 1e-3);
  EXPECT_NEAR(seen.back().y, 0.0, 1e-3);
}

TEST_F(AccelerometerSamplingTest, AControllerWithoutAMotionSensorIsPassedOver) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const int index = attachVirtualPad("pad without sensors");
  ASSERT_GE(index, 0) << SDL_GetError();
  writeIioDevice(root, "devices/iio:device0", 0, 0, 9807);
  Device::setAccelerometerEnabled(true);
  // Not an ASSERT, so that a failure still reaches the detach and quit below; the ASSERT after
  // them protects the index into seen.
  EXPECT_TRUE(pumpUntilSeen(1));
  // The dispatcher goes before the pad and SDL's controller subsystem, so no sampling is active
  // while they are taken down.
  AccelerometerDispatcher::destroyInstance();
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen[0].z, -1.0, 1e-3);
}

TEST_F(AccelerometerSamplingTest, AListenerMaySwitchTheAccelerometerOffOrDestroyItsDispatcher) {
  writeIioDevice(root, "devices/iio:device0", 0, 0, 9807);
  // The switch-off runs inside the dispatch of the sample, so the dispatcher has to cope with
  // being stopped in the middle of its own tick.
  onSample = [] { Device::setAccelerometerEnabled(false); };
  Device::setAccelerometerEnabled(true);
  ASSERT_TRUE(pumpUntilSeen(1));
  EXPECT_FALSE(dispatcher()->isEnabled());
  // Switched off inside its own tick, it starts again cleanly.
  onSample = nullptr;
  Device::setAccelerometerEnabled(true);
  ASSERT_TRUE(pumpUntilSeen(2));

  // Harsher than switching off: the dispatcher is deleted while it is still delivering a sample,
  // so its tick may not touch its own members afterwards.
  onSample = [] { AccelerometerDispatcher::destroyInstance(); };
  ASSERT_TRUE(pumpUntilSeen(3));
  onSample = nullptr;
  // A new dispatcher, once asked, samples again.
  dispatcher()->setInterfaceOrientation(AccelerometerDispatcher::PORTRAIT);
  // Orientation and interval belonged to the destroyed instance and have to be set again on the
  // new one.
  dispatcher()->setAccelerometerInterval(0.01f);
  Device::setAccelerometerEnabled(true);
  ASSERT_TRUE(pumpUntilSeen(4));
  EXPECT_NEAR(seen[3].z, -1.0, 1e-3);
}

TEST_F(AccelerometerSamplingTest, WithoutASensorNoEventsComeAndTheLogSaysSo) {
  test::StdoutLog log;
  Device::setAccelerometerEnabled(true);
  ASSERT_TRUE(pumpToolkitUntil([&] {
    return log.has("accelerometer: no game controller with a motion sensor and no IIO accelerometer under " +
                   root.path() + "devices");
  })) << log.text();
  EXPECT_TRUE(seen.empty());
  // Enabled records what was asked for, not whether a sensor was found.
  EXPECT_TRUE(dispatcher()->isEnabled());
}

// A hostile program's file in a channel's place, before sampling starts or
// swapped in while it runs: no tick of the main context reads it, and switching
// the accelerometer off never waits for a read.
TEST_F(AccelerometerSamplingTest, PlantedChannelFilesNeverHoldTheMainThread) {
  for (const test::PlantedCase& c : test::plantedCases()) {
    SCOPED_TRACE(c.name);
    const std::string channel = root.path() + "devices/iio:device0/in_accel_x_raw";
    writeIioDevice(root, "devices/iio:device0", 0, 0, 9807);
    // The folder is complete before the x channel is replaced, so the planted file is the only
    // reason to pass this device over.
    ASSERT_TRUE(test::plant(channel, c.planted, test::PlantedFormat::kText));
    test::StdoutLog log;
    test::returnsWithin(10, "looking for a planted accelerometer", [&] {
      Device::setAccelerometerEnabled(true);
      // The result of the pump is dropped here; the log is checked again below, outside the time
      // limit.
      pumpToolkitUntil([&] { return log.has("no IIO accelerometer"); });
    });
    EXPECT_TRUE(log.has("no IIO accelerometer")) << log.text();
    EXPECT_TRUE(seen.empty());
    AccelerometerDispatcher::destroyInstance();

    // Swapped in while sampling: the samples stop, the switch-off does not wait.
    std::filesystem::remove(channel);
    writeIioDevice(root, "devices/iio:device0", 0, 0, 9807);
    dispatcher()->setInterfaceOrientation(AccelerometerDispatcher::PORTRAIT);
    dispatcher()->setAccelerometerInterval(0.01f);
    Device::setAccelerometerEnabled(true);
    // Proves that sampling is running before the channel is swapped under it.
    ASSERT_TRUE(pumpUntilSeen(1));
    ASSERT_TRUE(test::plant(channel, c.planted, test::PlantedFormat::kText));
    test::returnsWithin(10, "switching off a planted accelerometer", [&] {
      // Twenty rounds of at least 2 ms make 40 ms or more, enough for several 10 ms sampling
      // intervals to meet the planted file.
      for (int i = 0; i < 20; ++i) {
        host::pumpToolkit();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      Device::setAccelerometerEnabled(false);
    });
    EXPECT_TRUE(test::stillPlanted(channel, c.planted));
    AccelerometerDispatcher::destroyInstance();
    // The next round expects no samples at first and then counts from one again.
    seen.clear();
    std::filesystem::remove_all(root.path() + "devices");
  }
}

TEST(AccelerometerInterval, IsKeptWithinWhatASensorSamples) {
  AccelerometerDispatcher* dispatcher = AccelerometerDispatcher::sharedAccelerometerDispatcher();
  const struct {
    float asked;
    // Requests are held between 0.01 and 60 seconds. Zero and negative values go to the lower
    // bound; NaN, which fails every ordered comparison, must end at the upper one.
    double kept;
  } cases[] = {{0.25f, 0.25}, {0.0f, 0.01}, {-3.0f, 0.01}, {1e9f, 60.0}, {NAN, 60.0}};
  for (const auto& c : cases) {
    dispatcher->setAccelerometerInterval(c.asked);
    EXPECT_FLOAT_EQ(static_cast<float>(dispatcher->getInterval()), static_cast<float>(c.kept)) << c.asked;
  }
  AccelerometerDispatcher::destroyInstance();
}

// Vibration: SDL's virtual game controllers record the rumble asked of them.
class RumbleTest : public ::testing::Test {
 protected:
  struct Pad {
    std::vector<std::pair<Uint16, Uint16>> rumbles;
    // Times of the latest non-zero rumble and of the latest (0, 0), which is how a stop arrives.
    std::chrono::steady_clock::time_point started, stopped;
    int index = -1;
  };
  static int rumble(void* data, Uint16 low, Uint16 high) {
    auto* pad = static_cast<Pad*>(data);
    pad->rumbles.emplace_back(low, high);
    (low || high ? pad->started : pad->stopped) = std::chrono::steady_clock::now();
    // Zero tells SDL that the rumble succeeded.
    return 0;
  }
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override {
    for (Pad& pad : pads) SDL_JoystickDetachVirtual(pad.index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void attach(int count) {
    // Sized once before the first attach: SDL keeps the address of each element as userdata, and a
    // later resize could move the elements.
    pads.resize(static_cast<size_t>(count));
    for (Pad& pad : pads) {
      pad.index = attachVirtualPad("rumble pad", rumble, &pad);
      ASSERT_GE(pad.index, 0) << SDL_GetError();
    }
  }
  // A pad that was never asked to rumble counts as not stopped, so waiting on this cannot succeed
  // before a rumble has begun.
  bool allStopped() const {
    for (const Pad& pad : pads)
      if (pad.rumbles.empty() || pad.rumbles.back() != std::make_pair(Uint16(0), Uint16(0))) return false;
    return true;
  }
  std::vector<Pad> pads;
};

TEST_F(RumbleTest, EveryConnectedControllerRumblesForTheDuration) {
  attach(2);
  Device::vibrate(0.05f);
  // Checked without pumping: the start must reach each pad, at full strength on both motors,
  // before vibrate returns. The stop is awaited by pumping.
  for (const Pad& pad : pads) {
    ASSERT_FALSE(pad.rumbles.empty());
    EXPECT_EQ(pad.rumbles.front(), std::make_pair(Uint16(0xFFFF), Uint16(0xFFFF)));
  }
  ASSERT_TRUE(pumpToolkitUntil([&] { return allStopped(); }));
}

TEST_F(RumbleTest, ADurationThatIsNotAPositiveNumberGivesAPhonesShortBuzz) {
  attach(1);
  for (float duration : {0.0f, -1.0f, NAN}) {
    // Cleared each round, so that the single entry expected below is this round's start and
    // allStopped waits for this round's stop.
    pads[0].rumbles.clear();
    Device::vibrate(duration);
    ASSERT_EQ(pads[0].rumbles.size(), 1u) << duration;
    ASSERT_TRUE(pumpToolkitUntil([&] { return allStopped(); })) << duration;
    // It can end no sooner than asked (the phone's buzz lasts 0.4 s).
    EXPECT_GE(std::chrono::duration<double>(pads[0].stopped - pads[0].started).count(), 0.39) << duration;
  }
}

TEST(Rumble, WithNoControllerNothingVibratesAndTheLogSaysSoOnce) {
  test::StdoutLog log;
  // The return value is the number of controllers that rumbled. This call and the vibrate after it
  // may leave only one log line between them.
  EXPECT_EQ(host::rumbleGameControllers(100), 0);
  Device::vibrate(0.1f);
  EXPECT_EQ(log.count("vibration: no game controller that can rumble is connected"), 1u) << log.text();
}

}  // namespace
}  // namespace gx
