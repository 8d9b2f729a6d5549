// What scripts ask of the device, answered by the desktop: the battery from a
// fake power service (dbusmock's upower), the brightness from a fake backlight
// folder set through a fake logind, and identifiers derived for the application.
// The program runs under its own session bus, which stands in for the system bus
// too; the Headless cases run with no bus at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "DeviceUtil.h"
#include "host/AppSpecificId.h"
#include "host/Backlight.h"
#include "host/BatteryMonitor.h"
#include "host/SystemBus.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "support/BusFake.h"
#include "support/EnvironmentMissing.h"
#include "support/PlantedFiles.h"
#include "support/SpawnedCommand.h"
#include "support/StdoutLog.h"
#include "support/ToolkitPump.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

using namespace tolvik::desktop;

// Pumps until the service has taken `calls` calls of a method.
bool pumpUntilCalls(const BusFake& service, const std::string& method, size_t calls) {
  // Calls are counted as a running total, so a test that waits for several in turn passes 1, 2, 3
  // and so on. The comparison is "at least", so an extra call does not stop the wait from ending.
  return pumpToolkitUntil([&] { return service.calls(method).size() >= calls; });
}

std::string readFile(const std::string& path) {
  // Extraction stops at the first white space, so "250\n" comes back as "250". A file that is
  // missing or empty gives "", which lets callers poll while a writer is still at work.
  std::ifstream in(path);
  std::string text;
  in >> text;
  return text;
}

// Identifiers.

TEST(AppSpecificId, IsTheHmacOfTheBundleIdentifierKeyedByTheMachineIdShapedAsAVersion4Uuid) {
  // Reference values from Python's hmac module.
  const struct {
    // Thirty-two hex digits, in either case: the first two rows differ only in case and share one
    // UUID.
    const char* machine;
    // May be empty; the last row still yields an identifier.
    const char* bundle;
    const char* uuid;
  } cases[] = {
      {"0123456789abcdef0123456789abcdef", "com.tolvik.demo", "46FD820B-F2D8-45FF-8564-8769BAF4CBA6"},
      {"0123456789ABCDEF0123456789ABCDEF", "com.tolvik.demo", "46FD820B-F2D8-45FF-8564-8769BAF4CBA6"},
      {"0123456789abcdef0123456789abcdef", "com.tolvik.other", "A36549F2-EB79-4AAD-A61F-9EE64D957994"},
      {"fedcba9876543210fedcba9876543210", "com.tolvik.demo", "50BBB9BE-C66F-485C-AE40-DA83093EA915"},
      {"0123456789abcdef0123456789abcdef", "", "61EC78AF-CD4B-4546-9A3F-953C84485736"},
  };
  for (const auto& c : cases) EXPECT_EQ(appSpecificUuid(c.machine, c.bundle), c.uuid) << c.machine << " " << c.bundle;
  // Each malformed machine id yields an empty string rather than a UUID: no digits, 31 digits, 33
  // digits, a letter past f, and a dash in a digit's place.
  for (const char* bad : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                          "0123456789abcdef0123456789abcdeg", "0123456789abcdef-123456789abcdef"}) {
    EXPECT_EQ(appSpecificUuid(bad, "com.tolvik.demo"), "") << bad;
  }
}

TEST(AppSpecificId, ScriptsGetTheIdOfTheirBundleNeverTheMachineId) {
  const std::string machine = readMachineId();
  if (machine.empty()) GTEST_SKIP() << "this machine has no machine id";
  TempDir bundle;
  // Rewrites the bundle's Info.plist under a new identifier and asks for the id again. The
  // FileUtils instance is dropped before the new default bundle is set, so the answer does not
  // come from an instance that served the previous identifier.
  auto idFor = [&](const std::string& identifier) {
    bundle.write("Info.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>CFBundleIdentifier</key><string>" + identifier + "</string></dict></plist>\n");
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle(bundle.path(), identifier);
    return QDDeviceUtil::getDeviceID();
  };
  const std::string one = idFor("org.tolvik.one");
  EXPECT_EQ(one, appSpecificUuid(machine, "org.tolvik.one"));
  EXPECT_EQ(QDDeviceUtil::getIDFA(), one);
  EXPECT_EQ(QDDeviceUtil::getIDFV(), one);
  EXPECT_EQ(QDDeviceUtil::getDeviceID(), one) << "the same on every call";
  EXPECT_NE(idFor("org.tolvik.two"), one);
  // The id has dashes and upper-case letters, while a machine id may be in lower case without
  // dashes. Both are brought to one form first, since otherwise they would differ by spelling
  // alone and the check would pass even for the machine id itself.
  std::string bare = one;
  bare.erase(std::remove(bare.begin(), bare.end(), '-'), bare.end());
  std::string upperMachine = machine;
  for (char& c : upperMachine) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_NE(bare, upperMachine);
  // The default bundle is process-wide and points into a temporary folder that goes with this
  // test, so it is cleared for the tests that follow.
  FileUtils::destroyInstance();
  FileUtilsLinux::setDefaultBundle("", "");
}

// The battery.

TEST(BatteryReading, FollowsUPowersDisplayDevice) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    // UPower's own codes for the device's type and state. Only type 2, a battery, gives a level in
    // these rows; type 3, the UPS, reads as no battery although it is present at 60 %.
    unsigned type, state;
    double percentage;
    bool present;
    // A fraction from 0 to 1, or -1 when the charge is unknown.
    float level;
    // What scripts receive: 0 unknown, 1 running on the battery, 2 plugged in, 3 full. An empty
    // battery counts as 1, and one waiting to charge as 2.
    int deviceState;
  } cases[] = {
      {"discharging", 2, 2, 42, true, 0.42f, 1},   {"charging", 2, 1, 80, true, 0.8f, 2},
      {"full", 2, 4, 100, true, 1.0f, 3},          {"plugged, waiting", 2, 5, 97, true, 0.97f, 2},
      {"empty", 2, 3, 0, true, 0.0f, 1},           {"unknown state", 2, 0, 50, true, 0.5f, 0},
      {"past 100", 2, 4, 104, true, 1.0f, 3},      {"not a number", 2, 2, nan, true, -1.0f, 1},
      {"no battery", 0, 0, 0, false, -1.0f, 0},    {"a UPS, not the device's", 3, 2, 60, true, -1.0f, 0},
  };
  // Level and state are judged separately: the row whose percentage is not a number loses its
  // level (-1) but still reports state 1. A percentage of 104 is capped, giving 1.0 and not 1.04.
  for (const auto& c : cases) {
    const BatteryReading reading = batteryReadingFor(c.type, c.state, c.percentage, c.present);
    EXPECT_FLOAT_EQ(reading.level, c.level) << c.name;
    EXPECT_EQ(reading.state, c.deviceState) << c.name;
  }
}

// Runs the battery code against a fake UPower on the private bus. Each test sets the display
// device and then pumps the toolkit until the script-facing reads agree, because the service's
// answers arrive through the loop.
class BatteryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!useSessionBusAsSystemBus()) return environmentMissing("no private bus");
    // Drops any connection an earlier test left open, so that the battery code connects afresh to
    // the bus chosen above.
    closeSystemBus();
    std::string why;
    if (!upower.startTemplate("upower", "org.freedesktop.UPower", "", folder.path() + "upower.log", &why))
      return environmentMissing(why);
  }
  // Monitoring stops before the bus it uses is closed. GoogleTest runs this even when SetUp
  // returned early, so both calls must also work when nothing was started.
  void TearDown() override {
    stopBatteryMonitoring();
    closeSystemBus();
  }
  // The display device as UPower sums up the machine's batteries.
  void setDisplayDevice(unsigned type, unsigned state, double percentage, bool present) {
    // The arguments in GVariant text form. The type prefixes matter, as a bare integer would be
    // taken as an int32. Type 2, state 2 and 42 % begin "(uint32 2, uint32 2, 42.000000, 50.0";
    // the energy and time figures are fixed, and only the four parameters vary.
    const std::string arguments = "(uint32 " + std::to_string(type) + ", uint32 " + std::to_string(state) + ", " +
                                  std::to_string(percentage) + ", 50.0, 100.0, 10.0, int64 3600, int64 0, " +
                                  (present ? "true" : "false") + ", 'battery', uint32 1)";
    std::string error;
    // A failed assertion here ends this helper, not the test that called it.
    ASSERT_TRUE(upower.call("/org/freedesktop/UPower", "org.freedesktop.DBus.Mock", "SetupDisplayDevice", arguments,
                            &error))
        << error;
  }
  // Both values must match in the same pass, so a change that has reached only one of them keeps
  // the wait going. The tolerance absorbs the rounding of a percentage turned into a float.
  static bool reads(float level, int state) {
    return std::fabs(QDDeviceUtil::getBatteryLevel() - level) < 1e-4f && QDDeviceUtil::getBatteryState() == state;
  }

  // Declared before the fake service, and so destroyed after it: the folder holds that service's
  // log.
  TempDir folder;
  BusFake upower;
};

// Monitoring is not started explicitly here, so the first read has to set it going.
TEST_F(BatteryTest, ALaptopsChargeAndStateAsTheyChangeAndUnknownOnceTheServiceGoes) {
  setDisplayDevice(2, 2, 42, true);  // discharging at 42 %
  EXPECT_FLOAT_EQ(QDDeviceUtil::getBatteryLevel(), -1.0f) << "unknown until the service has answered";
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(0.42f, 1); })) << QDDeviceUtil::getBatteryLevel();

  // Plugged in: UPower announces the change and the next reads follow it.
  setDisplayDevice(2, 1, 43, true);
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(0.43f, 2); })) << QDDeviceUtil::getBatteryState();
  setDisplayDevice(2, 4, 100, true);
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(1.0f, 3); }));

  // With the service gone, the last reading (full, state 3) must not linger.
  upower.stop();
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(-1.0f, 0); }));
}

TEST_F(BatteryTest, ALaptopChargingFromTheStart) {
  // The device is set before monitoring starts and does not change afterwards, so the reading has
  // to come from the initial query and not from a change signal.
  setDisplayDevice(2, 1, 80, true);
  startBatteryMonitoring();  // as the launch does
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(0.8f, 2); }));
}

TEST_F(BatteryTest, ADesktopWithoutABatteryReadsUnknown) {
  setDisplayDevice(0, 0, 0, false);
  startBatteryMonitoring();
  // The answer that says "no battery" comes with the same change as a first
  // battery would: wait for a battery added later to be seen, then take it away.
  setDisplayDevice(2, 2, 10, true);
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(0.1f, 1); }));
  setDisplayDevice(0, 0, 0, false);
  // Unknown is also what is read before any answer, so this wait proves something only because 0.1
  // was seen first.
  ASSERT_TRUE(pumpToolkitUntil([] { return reads(-1.0f, 0); }));
}

TEST_F(BatteryTest, AServiceThatNeverAnswersCountsAsAbsentAndNoPumpWaitsForIt) {
  // Frees the bus name, which the silent process below then takes.
  upower.stop();
  // Owns UPower's name and never answers a call.
  SpawnedCommand silent;
  ASSERT_TRUE(silent.start({"/usr/bin/python3", "-c",
                            "import dbus, sys, time\n"
                            "bus = dbus.SessionBus()\n"
                            "bus.request_name('org.freedesktop.UPower')\n"
                            "print('owned', flush=True)\n"
                            "time.sleep(120)\n"}));
  // Waits for the name to be owned. Started earlier, the monitor could find no service at all,
  // which is a different case from one that stays silent.
  ASSERT_TRUE(silent.waitUntil([&] { return silent.output().find("owned") != std::string::npos; }, nullptr, 10));
  StdoutLog log;
  startBatteryMonitoring();
  // Every pass of the loop answers at once, unknown, until the call times out.
  double longestPump = 0;
  // The condition pumps once more itself, so that this single pass can be timed. The wait ends on
  // the log line and not on the reading, which is unknown from start to finish.
  const bool told = pumpToolkitUntil([&] {
    const auto before = std::chrono::steady_clock::now();
    host::pumpToolkit();
    longestPump = std::max(longestPump, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    EXPECT_TRUE(reads(-1.0f, 0));
    return log.has("battery: the power service did not answer");
  });
  EXPECT_TRUE(told) << log.text();
  // A blocking call would hold one pass for the whole of the call's timeout and show up as the
  // longest pump.
  EXPECT_LT(longestPump, 1.0) << "a pump waited for the service";
  EXPECT_TRUE(reads(-1.0f, 0));
}

TEST(HeadlessBattery, WithoutASystemBusTheBatteryIsUnknown) {
  closeSystemBus();
  StdoutLog log;
  startBatteryMonitoring();
  // The log line is awaited first, because the level is -1 even before the connection has been
  // tried.
  EXPECT_TRUE(pumpToolkitUntil([&] { return log.has("desktop services: no system bus"); })) << log.text();
  EXPECT_FLOAT_EQ(QDDeviceUtil::getBatteryLevel(), -1.0f);
  EXPECT_EQ(QDDeviceUtil::getBatteryState(), 0);
  stopBatteryMonitoring();
}

// The brightness.

class BrightnessTest : public ::testing::Test {
 protected:
  // The brightness value and the backlight folder are process-wide, so each test starts from a
  // reset and its own folder: one unusable entry, then a backlight at 250 of 1000.
  void SetUp() override {
    resetScreenBrightness();
    // A firmware entry without a range comes first and is passed over.
    backlights.write("acpi_video0/max_brightness", "0\n");
    backlights.write("acpi_video0/brightness", "0\n");
    brightnessFile = backlights.write("intel_backlight/brightness", "250\n");
    backlights.write("intel_backlight/max_brightness", "1000\n");
    // The temporary path ends in a slash, so the added dot names the same folder.
    setBacklightFolder(backlights.path() + ".");
  }
  void TearDown() override {
    resetScreenBrightness();
    setBacklightFolder("/sys/class/backlight");
    closeSystemBus();
  }
  // logind with the caller's session, whose SetBrightness writes the value to the
  // fake backlight, as the kernel would.
  bool startLogind(std::string* why) {
    if (!useSessionBusAsSystemBus()) {
      *why = "no private bus";
      return false;
    }
    closeSystemBus();
    if (!logind.startTemplate("logind", "org.freedesktop.login1", "", folder.path() + "logind.log", why)) return false;
    std::string error;
    // The second call needs the session object the first one creates, and the chain stops at the
    // first failure, so the error text belongs to the call that failed. In the method's Python
    // body args[1] is the backlight's name and args[2] the raw value; mode "w" empties the file
    // before the value is written.
    const bool made =
        logind.call("/org/freedesktop/login1", "org.freedesktop.DBus.Mock", "AddSession",
                    "('auto', 'seat0', uint32 1000, 'player', true)", &error) &&
        logind.call("/org/freedesktop/login1/session/auto", "org.freedesktop.DBus.Mock", "AddMethod",
                    "('org.freedesktop.login1.Session', 'SetBrightness', 'ssu', '', "
                    "'open(\"" + backlights.path() + "\" + args[1] + \"/brightness\", \"w\").write(str(args[2]))')",
                    &error);
    if (!made) *why = error;
    return made;
  }

  TempDir folder;
  TempDir backlights;
  std::string brightnessFile;
  BusFake logind;
};

TEST_F(BrightnessTest, ReadFromTheFirstBacklightAndSetThroughLogindOnTheCallersSession) {
  std::string why;
  if (!startLogind(&why)) return environmentMissing(why);
  // Read off the main thread: the answer comes through the pump.
  ASSERT_TRUE(pumpToolkitUntil([] { return QDDeviceUtil::getScreenBrightness() == 0.25f; }));

  // The request is limited to 0 to 1 and scaled by the maximum of 1000: 0.3333 becomes 333 and
  // reads back as 0.333, 1.7 becomes 1000, and -2 becomes 0.
  const struct {
    float asked;
    const char* raw;
    float read;
  } cases[] = {{0.5f, "500", 0.5f}, {0.3333f, "333", 0.333f}, {1.7f, "1000", 1.0f}, {-2.0f, "0", 0.0f}};
  size_t calls = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    QDDeviceUtil::setScreenBrightness(c.asked);
    ASSERT_TRUE(pumpUntilCalls(logind, "SetBrightness", ++calls));
    EXPECT_EQ(logind.calls("SetBrightness").back(), std::string("SetBrightness \"backlight\" \"intel_backlight\" ") + c.raw);
    // The call is recorded separately from the write, so the file is polled until the value is
    // there.
    ASSERT_TRUE(pumpToolkitUntil([&] { return readFile(brightnessFile) == c.raw; }));
    // The tolerance is far below the gap between 0.3333 asked and 0.333 stored, so that row passes
    // only once the value has been read back from the file.
    ASSERT_TRUE(pumpToolkitUntil([&] { return std::fabs(QDDeviceUtil::getScreenBrightness() - c.read) < 1e-6f; }))
        << QDDeviceUtil::getScreenBrightness();
  }
  // The 0 left by the last row has to survive.
  QDDeviceUtil::setScreenBrightness(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.0f) << "not a number changes nothing";
}

// logind writes a backlight's value as a file is written: a read may find it
// empty. Such a read forgets neither the backlight nor its last value.
TEST_F(BrightnessTest, AReadCaughtMidWriteKeepsTheBacklightAndItsLastValue) {
  std::string why;
  if (!startLogind(&why)) return environmentMissing(why);
  ASSERT_TRUE(pumpToolkitUntil([] { return QDDeviceUtil::getScreenBrightness() == 0.25f; }));
  backlights.write("intel_backlight/brightness", "");
  // Each question asks for a new reading; none of them may answer otherwise.
  float seen = 0.25f;
  // The condition looks for a wrong answer, so in a passing run it is never met and the wait lasts
  // its full 0.5. The value seen is checked afterwards, not the wait's result.
  pumpToolkitUntil([&] { return (seen = QDDeviceUtil::getScreenBrightness()) != 0.25f; }, 0.5);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  // Turning 0.5 into 500 needs the maximum of 1000, so this also shows that the backlight's range
  // was not lost.
  QDDeviceUtil::setScreenBrightness(0.5f);
  ASSERT_TRUE(pumpUntilCalls(logind, "SetBrightness", 1)) << "the backlight is still set through logind";
  ASSERT_TRUE(pumpToolkitUntil([&] { return readFile(brightnessFile) == "500"; }));
}

TEST_F(BrightnessTest, WhileAChangeIsOnItsWayReadsAnswerTheValueAskedFor) {
  std::string why;
  if (!startLogind(&why)) return environmentMissing(why);
  QDDeviceUtil::setScreenBrightness(0.8f);
  // Nothing has been pumped since the set, so this answer is the requested value and not one read
  // back from the device.
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.8f);
  ASSERT_TRUE(pumpUntilCalls(logind, "SetBrightness", 1));
  ASSERT_TRUE(pumpToolkitUntil([&] { return readFile(brightnessFile) == "800"; }));
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.8f);
}

TEST_F(BrightnessTest, WithoutLogindTheValueIsKeptForTheRunAndTheLogSaysSoOnce) {
  // The bus is there, but this test does not start the fake logind.
  if (!useSessionBusAsSystemBus()) return environmentMissing("no private bus");
  closeSystemBus();
  StdoutLog log;
  const std::string line = "brightness: the screen has no adjustable backlight";
  // No login service on the bus: the call fails, and the value stays.
  QDDeviceUtil::setScreenBrightness(0.6f);
  ASSERT_TRUE(pumpToolkitUntil([&] { return log.has(line); })) << log.text();
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.6f);
  QDDeviceUtil::setScreenBrightness(0.7f);
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.7f);
  EXPECT_EQ(readFile(brightnessFile), "250") << "the backlight is left alone";
  // The second set must not add a second line.
  EXPECT_EQ(log.count(line), 1u) << log.text();
}

TEST(HeadlessBrightness, WithoutABacklightTheValueIsKeptForTheRun) {
  resetScreenBrightness();
  TempDir empty;
  setBacklightFolder(empty.path());
  StdoutLog log;
  // Full brightness is the answer when there is no backlight to read.
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 1.0f);
  QDDeviceUtil::setScreenBrightness(0.3f);
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.3f);
  EXPECT_TRUE(pumpToolkitUntil([&] { return log.has("no adjustable backlight (none under " + empty.path()); }))
      << log.text();
  resetScreenBrightness();
  setBacklightFolder("/sys/class/backlight");
}

TEST(HeadlessBrightness, BacklightFilesThatAreNotNumbersAreNoBacklight) {
  resetScreenBrightness();
  // In turn: a value that is no number, a negative maximum, an empty maximum, and a value too long
  // for a 64-bit integer.
  for (const auto& bad : {std::make_pair("abc", "100"), std::make_pair("50", "-1"), std::make_pair("50", ""),
                          std::make_pair("12345678901234567890123", "100")}) {
    TempDir folder;
    folder.write("panel/brightness", bad.first);
    folder.write("panel/max_brightness", bad.second);
    setBacklightFolder(folder.path());
    // Waits for the reading to finish, since 1.0 is also the answer when nothing has been read.
    ASSERT_TRUE(pumpToolkitUntil(backlightRead));
    EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 1.0f) << bad.first << "/" << bad.second;
  }
  TempDir brighter;
  brighter.write("panel/brightness", "900");
  brighter.write("panel/max_brightness", "100");
  setBacklightFolder(brighter.path());
  ASSERT_TRUE(pumpToolkitUntil(backlightRead));
  EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 1.0f) << "past the maximum reads full";
  resetScreenBrightness();
  setBacklightFolder("/sys/class/backlight");
}

// A hostile program's files in the backlight's place: the main thread never
// reads them, so neither a read nor a set waits, and a FIFO that never answers
// is only a backlight that is not there.
TEST(HeadlessBrightness, PlantedBacklightFilesNeverHoldTheMainThread) {
  for (const PlantedCase& c : plantedCases()) {
    SCOPED_TRACE(c.name);
    resetScreenBrightness();
    TempDir folder;
    // The maximum is valid, so the planted brightness file alone decides the outcome.
    folder.write("panel/max_brightness", "100\n");
    ASSERT_TRUE(plant(folder.path() + "panel/brightness", c.planted, PlantedFormat::kText));
    setBacklightFolder(folder.path());
    // Only the two script calls are timed, with no pump between them; the reading's outcome is
    // awaited afterwards.
    returnsWithin(5, "reading a planted backlight", [] {
      QDDeviceUtil::getScreenBrightness();
      QDDeviceUtil::setScreenBrightness(0.4f);
    });
    ASSERT_TRUE(pumpToolkitUntil(backlightRead));
    EXPECT_FLOAT_EQ(QDDeviceUtil::getScreenBrightness(), 0.4f) << "kept: no backlight to set";
    // Neither the read nor the set may have replaced or altered what was planted.
    EXPECT_TRUE(stillPlanted(folder.path() + "panel/brightness", c.planted));
  }
  resetScreenBrightness();
  setBacklightFolder("/sys/class/backlight");
}

}  // namespace
}  // namespace gx::test
