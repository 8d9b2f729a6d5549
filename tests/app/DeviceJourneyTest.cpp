// The shipped `tolvik` asked about the device by a script of its own, the desktop
// faked around it: the power and login services (dbusmock's upower and logind) on
// the program's private bus, which stands in for the system bus; a backlight and
// an IIO accelerometer folder named in its settings file; a private sound server
// with another program playing on it; and, in a window on a virtual display, the
// clipboard another program (xclip) shares.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "host/AppSpecificId.h"
#include "support/BusFake.h"
#include "support/EnvironmentMissing.h"
#include "support/PrivatePulseServer.h"
#include "support/RunCommand.h"
#include "support/SpawnedCommand.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace gx::test {
namespace {

// The line of the run's output that starts with `prefix`, without it.
std::string lineAfter(const std::string& output, const std::string& prefix) {
  const size_t at = output.find(prefix);
  if (at == std::string::npos) return "(no \"" + prefix + "\")";
  const size_t start = at + prefix.size();
  return output.substr(start, output.find('\n', start) - start);
}

// A scene, then a check every frame until the services have answered: the
// battery, the brightness (read, then set and waited for in the backlight file),
// the identifiers, the first sample of the accelerometer a layer switched on, and
// whether music would play beside the other program. Each
// frame that still waits lasts 5 ms at least, so the run's frames bound the wait
// in time; once done, the remaining frames run at full speed.
std::string deviceScript(const std::string& brightnessFile) {
  return "local socket = require('socket')\n"
         "local director = gx.Director:getInstance()\n"
         "local scene = gx.Scene:create()\n"
         "director:runWithScene(scene)\n"
         "local scheduler = director:getScheduler()\n"
         "local step, entry, acceleration = 'battery', nil, nil\n"
         "local layer = gx.Layer:create()\n"
         "scene:addChild(layer)\n"
         "layer:registerScriptAccelerateHandler(function(x, y, z)\n"
         "  acceleration = acceleration or string.format('%.2f %.2f %.2f', x, y, z)\n"
         "end)\n"
         "layer:setAccelerometerEnabled(true)\n"
         "local function fileText(path)\n"
         "  local f = io.open(path, 'r'); if not f then return '' end\n"
         "  local t = f:read('*l') or ''; f:close(); return t\n"
         "end\n"
         "entry = scheduler:scheduleScriptFunc(function()\n"
         "  socket.sleep(0.005)\n"
         "  if step == 'battery' and QDDeviceUtil:getBatteryLevel() ~= -1 then\n"
         "    release_print(string.format('device: battery %.2f %d', QDDeviceUtil:getBatteryLevel(),\n"
         "                                QDDeviceUtil:getBatteryState()))\n"
         "    release_print(string.format('device: brightness %.2f', QDDeviceUtil:getScreenBrightness()))\n"
         "    QDDeviceUtil:setScreenBrightness(0.5)\n"
         "    release_print('device: ids ' .. QDPlatform:getBundleID() .. ' ' .. QDDeviceUtil:getDeviceID() .. ' ' ..\n"
         "                  QDDeviceUtil:getIDFA() .. ' ' .. QDDeviceUtil:getIDFV())\n"
         "    step = 'backlight'\n"
         "  elseif step == 'backlight' and fileText('" + brightnessFile + "') == '500' then\n"
         "    release_print('device: backlight set')\n"
         "    step = 'acceleration'\n"
         "  elseif step == 'acceleration' and acceleration then\n"
         "    release_print('device: acceleration ' .. acceleration)\n"
         "    step = 'music'\n"
         "  elseif step == 'music' then\n"
         "    -- The audio manager decides when it starts: start it until it yields.\n"
         "    local audio = gx.SimpleAudioEngine:getInstance()\n"
         "    audio:preloadMusic('no-such-music.wav')\n"
         "    if not audio:willPlayMusic() then\n"
         "      release_print('device: music yields to another program')\n"
         "      scheduler:unscheduleScriptEntry(entry)\n"
         "    end\n"
         "    gx.SimpleAudioEngine:destroyInstance()\n"
         "  end\n"
         "end, 0, false)\n";
}

TEST(DeviceJourney, TheProgramAnswersScriptsFromTheDesktopsServices) {
  if (!useSessionBusAsSystemBus()) return environmentMissing("no private bus");
  const TempDir home;
  std::string why;
  BusFake upower, logind;
  ASSERT_TRUE(upower.startTemplate("upower", "org.freedesktop.UPower", "", home.path() + "upower.log", &why)) << why;
  ASSERT_TRUE(upower.call("/org/freedesktop/UPower", "org.freedesktop.DBus.Mock", "SetupDisplayDevice",
                          "(uint32 2, uint32 2, 42.0, 42.0, 100.0, 10.0, int64 3600, int64 0, true, 'battery', "
                          "uint32 1)",
                          &why))
      << why;
  const std::string brightness = home.write("backlight/panel/brightness", "300\n");
  home.write("backlight/panel/max_brightness", "1000\n");
  ASSERT_TRUE(logind.startTemplate("logind", "org.freedesktop.login1", "", home.path() + "logind.log", &why)) << why;
  ASSERT_TRUE(logind.call("/org/freedesktop/login1", "org.freedesktop.DBus.Mock", "AddSession",
                          "('auto', 'seat0', uint32 1000, 'player', true)", &why))
      << why;
  ASSERT_TRUE(logind.call("/org/freedesktop/login1/session/auto", "org.freedesktop.DBus.Mock", "AddMethod",
                          "('org.freedesktop.login1.Session', 'SetBrightness', 'ssu', '', "
                          "'open(\"" + home.path() + "backlight/\" + args[1] + \"/brightness\", \"w\")"
                          ".write(str(args[2]))')",
                          &why))
      << why;
  PrivatePulseServer pulse;
  if (!pulse.start(&why)) return environmentMissing(why);
  SpawnedCommand player;
  ASSERT_TRUE(player.start({TOLVIK_PULSE_TEST_PLAYER}));
  ASSERT_TRUE(player.waitUntil([&] { return player.output().find("playing") != std::string::npos; }, nullptr, 10));

  // A tablet's accelerometer, lying on its back, tilted: 0.5 g, 0.25 g, 0.75 g.
  for (const auto& [axis, raw] : {std::make_pair("x", "4903"), std::make_pair("y", "2452"), std::make_pair("z", "7355")}) {
    home.write(std::string("iio/iio:device0/in_accel_") + axis + "_raw", std::string(raw) + "\n");
  }
  home.write("iio/iio:device0/in_accel_scale", "0.001\n");

  EntryScripts scripts;
  scripts.main = deviceScript(brightness);
  const std::string settings = settingsWith(home, "\"backlightFolder\":\"" + home.path() + "backlight\",\"accelerometerFolder\":\"" +
                                                      home.path() + "iio\"");
  const RunResult run = runOwnLua(scripts, "--frames 1500 --settings '" + settings + "'", home);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;

  EXPECT_EQ(lineAfter(run.output, "device: battery "), "0.42 1") << run.output;
  EXPECT_EQ(lineAfter(run.output, "device: brightness "), "0.30");
  EXPECT_NE(run.output.find("device: backlight set"), std::string::npos) << run.output;
  EXPECT_EQ(logind.calls("SetBrightness"), std::vector<std::string>{"SetBrightness \"backlight\" \"panel\" 500"});
  // The phone's gravity in g, turned to the landscape-right interface.
  EXPECT_EQ(lineAfter(run.output, "device: acceleration "), "0.25 -0.50 -0.75");
  const std::string ids = lineAfter(run.output, "device: ids ");
  const std::string bundle = ids.substr(0, ids.find(' '));
  const std::string expected = tolvik::desktop::appSpecificUuid(tolvik::desktop::readMachineId(), bundle);
  if (!expected.empty()) {
    EXPECT_EQ(ids, bundle + " " + expected + " " + expected + " " + expected);
  }
  EXPECT_NE(run.output.find("device: music yields to another program"), std::string::npos) << run.output;
}

// The game's Main asks at once, before any frame: with another program already
// playing on the sound server the music yields from the start, without one it plays.
TEST(DeviceJourney, MusicYieldsFromTheStartToAProgramAlreadyPlaying) {
  std::string why;
  PrivatePulseServer pulse;
  if (!pulse.start(&why)) return environmentMissing(why);
  EntryScripts scripts;
  scripts.main =
      "local audio = gx.SimpleAudioEngine:getInstance()\n"
      "audio:preloadMusic('no-such-music.wav')\n"
      "release_print('device: music at start ' .. tostring(audio:willPlayMusic()))\n";
  ASSERT_EQ(packOwnLua(scripts), "");
  for (bool another : {true, false}) {
    SCOPED_TRACE(another ? "another program plays" : "nothing else plays");
    SpawnedCommand player;
    if (another) {
      ASSERT_TRUE(player.start({TOLVIK_PULSE_TEST_PLAYER}));
      ASSERT_TRUE(
          player.waitUntil([&] { return player.output().find("playing") != std::string::npos; }, nullptr, 10));
    }
    const TempDir home;
    const RunResult run = runPackedLua("--frames 2", home);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(lineAfter(run.output, "device: music at start "), another ? "false" : "true") << run.output;
    EXPECT_EQ(run.output.find("did not answer"), std::string::npos) << run.output;
  }
}

TEST(DeviceJourney, InAWindowTheProgramSharesTheDesktopsClipboard) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  if (runCommand("xclip -version") != 0) return environmentMissing("xclip is not installed");
  EntryScripts scripts;
  scripts.main =
      "local director = gx.Director:getInstance()\n"
      "director:runWithScene(gx.Scene:create())\n"
      "local scheduler = director:getScheduler()\n"
      "local frame, entry = 0, nil\n"
      "entry = scheduler:scheduleScriptFunc(function()\n"
      "  frame = frame + 1\n"
      "  if frame == 2 then\n"
      "    QDDeviceUtil:setClipboardStr('账号：player1\\n小明')\n"
      "    release_print('device: copied')\n"
      "  elseif frame > 2 then\n"
      "    local text = QDDeviceUtil:getClipboardStr()\n"
      "    if text and text:find('CODE%-42') then\n"
      "      release_print('device: pasted ' .. text)\n"
      "      scheduler:unscheduleScriptEntry(entry)\n"
      "    end\n"
      "  end\n"
      "end, 0, false)\n";
  ASSERT_EQ(packOwnLua(scripts), "");
  const TempDir home;
  SpawnedCommand program;
  ASSERT_TRUE(program.start({stage().path() + "tolvik", "--window", "--frames", "3600", "--settings", TOLVIK_SETTINGS,
                             "--screenshot", home.path() + "shot.png"},
                            {"XDG_DATA_HOME=" + home.path() + "data", "XDG_CONFIG_HOME=" + home.path() + "config",
                             "XDG_CACHE_HOME=" + home.path() + "cache", "ASAN_OPTIONS=detect_leaks=0"}));
  ASSERT_TRUE(program.waitUntil([&] { return program.output().find("device: copied") != std::string::npos; },
                                nullptr, 60))
      << program.output();
  // The running program answers xclip from its window's events.
  std::string copied;
  EXPECT_EQ(runCommand("xclip -o -selection clipboard", &copied), 0);
  EXPECT_EQ(copied, "账号：player1\n小明");

  // Another program copies; the script finds it on the clipboard.
  // xclip stays behind to serve it, off our pipe.
  ASSERT_EQ(runCommand("printf '礼包码 CODE-42' | xclip -i -selection clipboard >/dev/null"), 0);
  EXPECT_TRUE(program.waitUntil([&] { return program.output().find("device: pasted") != std::string::npos; },
                                nullptr, 60))
      << program.output();
  EXPECT_EQ(lineAfter(program.output(), "device: pasted "), "礼包码 CODE-42");
  program.kill();
}

// Text another program put on the clipboard before the game started is what the
// game's first read, at its first frame, answers: the clipboard is watched from
// the window's opening.
TEST(DeviceJourney, TheFirstClipboardReadSeesTheDesktopsText) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  if (runCommand("xclip -version") != 0) return environmentMissing("xclip is not installed");
  // xclip stays behind to serve it, off our pipe.
  ASSERT_EQ(runCommand("printf '兑换码 FIRST-7' | xclip -i -selection clipboard >/dev/null"), 0);
  EntryScripts scripts;
  scripts.main =
      "local director = gx.Director:getInstance()\n"
      "director:runWithScene(gx.Scene:create())\n"
      "local entry\n"
      "entry = director:getScheduler():scheduleScriptFunc(function()\n"
      "  release_print('device: first read ' .. tostring(QDDeviceUtil:getClipboardStr()))\n"
      "  director:getScheduler():unscheduleScriptEntry(entry)\n"
      "end, 0, false)\n";
  ASSERT_EQ(packOwnLua(scripts), "");
  const TempDir home;
  const RunResult run =
      runTolvik(home, "--window --frames 5 --settings " TOLVIK_SETTINGS " --screenshot " + home.path() + "shot.png",
                "ASAN_OPTIONS=detect_leaks=0", stage().path() + "tolvik");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(lineAfter(run.output, "device: first read "), "兑换码 FIRST-7") << run.output;
}

}  // namespace
}  // namespace gx::test
