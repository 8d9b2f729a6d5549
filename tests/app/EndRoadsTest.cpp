// Every road out of a run of the shipped `tolvik`, with music streaming through
// OpenAL's wave output: the last frame, SIGINT, SIGTERM, SIGHUP (the terminal
// closed), a script ending the director and a script popping the last scene.
// Each ends with status 0, the application told it will terminate, a user
// default set without a flush stored, the summary printed and the sound device
// closed (the wave file's sizes filled in) before the process is gone. None of
// them is cut short by the end's bound.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/AudioTestFiles.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// Music from the start; "endroad: playing" once it has streamed a while; then,
// at frame 30, what the road's script does.
std::string musicScript(const std::string& end) {
  return "local director = gx.Director:getInstance()\n"
         "director:runWithScene(gx.Scene:create())\n"
         "gx.UserDefault:getInstance():setIntegerForKey('unflushed', 7)\n"
         "gx.SimpleAudioEngine:getInstance():playMusic('music.wav', true)\n"
         "local frames = 0\n"
         "director:getScheduler():scheduleScriptFunc(function()\n"
         "  frames = frames + 1\n"
         "  if frames == 20 then release_print('endroad: playing ' .. "
         "tostring(gx.SimpleAudioEngine:getInstance():isMusicPlaying())) end\n"
         "  if frames == 30 then " + end + " end\n"
         "end, 0, false)\n";
}

TEST(EndRoadsTest, EveryEndOfARunWithMusicPlayingTellsTheApplicationAndClosesTheSound) {
  writeWav(stage().path() + "music.wav", 22050);
  const char* const kLong = "100000000";
  const struct {
    const char* road;
    const char* frames;
    const char* script;  // at frame 30
    const char* signal;  // sent once the music plays; empty: none
    const char* says;
  } roads[] = {
      {"the last frame", "40", "", "", ": 40 frames (headless)"},
      {"SIGINT", kLong, "", "INT", "tolvik: ended by a signal after "},
      {"SIGTERM", kLong, "", "TERM", "tolvik: ended by a signal after "},
      {"SIGHUP", kLong, "", "HUP", "tolvik: ended by a signal after "},
      {"a script's end", kLong, "director:endToLua()", "", "tolvik: the game ended after 31 frames"},
      {"the last scene popped", kLong, "director:popScene()", "", "tolvik: the game ended after 31 frames"},
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    TempDir home;
    EntryScripts scripts;
    scripts.main = musicScript(r.script);
    ASSERT_EQ(packOwnLua(scripts), "");
    const std::string wave = home.path() + "played.wav";
    home.write("alsoft.conf", "drivers = wave\n[wave]\nfile = " + wave + "\n");
    const std::string log = home.path() + "run.log";
    std::string extra = std::string("--frames ") + r.frames;
    if (*r.signal) {
      // In the background; the signal once the music plays.
      extra += " > '" + log + "' 2>&1 & pid=$!; for i in $(seq 1 1200); do grep -q 'endroad: playing' '" + log +
               "' && break; sleep 0.1; done; kill -" + r.signal + " $pid; wait $pid; echo \"status $?\"; cat '" +
               log + "'";
    }
    // No sound server: no other program's sound keeps the music from playing.
    const RunResult run = runPackedLua(extra, home, stage(),
                                       "ALSOFT_CONF='" + home.path() + "alsoft.conf' PULSE_SERVER=unix:/nonexistent/native");
    if (*r.signal) {
      EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
    } else {
      EXPECT_EQ(run.status, 0) << run.output;
    }
    EXPECT_NE(run.output.find("endroad: playing true"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(r.says), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("AppController: applicationWillTerminate"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("AL lib: (EE)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("the end finishes without it"), std::string::npos) << run.output;
    EXPECT_TRUE(waveFileComplete(wave)) << "the sound device was closed\n" << run.output;
    std::ifstream store(home.path() + "config/tolvik/user-defaults.xml");
    const std::string stored((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("<integer key=\"unflushed\">7</integer>"), std::string::npos) << stored;
  }
}

// The main thread held where the end cannot reach it: the launch that never
// finishes, a frame whose script never returns. A signal still ends the run
// within the end's bound (a second one at once): the user default set without
// a flush is stored, a line names where the main thread was held, and the
// status is the signal's 0.
TEST(EndRoadsTest, AnEndWhoseMainThreadIsHeldFinishesWithinItsBound) {
  const std::string launchHeld =
      "gx.UserDefault:getInstance():setIntegerForKey('unflushed', 7)\n"
      "release_print('endroad: held')\n"
      "while true do end\n";
  const std::string frameHeld =
      "local director = gx.Director:getInstance()\n"
      "director:runWithScene(gx.Scene:create())\n"
      "local frames = 0\n"
      "director:getScheduler():scheduleScriptFunc(function()\n"
      "  frames = frames + 1\n"
      "  if frames == 30 then\n"
      "    gx.UserDefault:getInstance():setIntegerForKey('unflushed', 7)\n"
      "    release_print('endroad: held')\n"
      "    while true do end\n"
      "  end\n"
      "end, 0, false)\n";
  const struct {
    const char* road;
    const std::string& script;
    bool again;  // signals until the end finishes, not one
    const char* says;
  } roads[] = {
      {"the launch never finishes", launchHeld, false,
       "the main thread is held by the launch 8 s after a signal; the end finishes without it"},
      {"a frame's script never returns", frameHeld, false,
       "the main thread is held by a frame's scripts 8 s after a signal; the end finishes without it"},
      {"a second signal", frameHeld, true,
       "a second signal came while the main thread is held by a frame's scripts; the end finishes without it"},
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    TempDir home;
    EntryScripts scripts;
    scripts.main = r.script;
    ASSERT_EQ(packOwnLua(scripts), "");
    const std::string log = home.path() + "run.log";
    const std::string held = "grep -q 'endroad: held' '" + log + "'";
    // The first signal once the main thread is held; with `again`, four more
    // a fifth of a second apart (two signals never merge into one).
    const std::string signals = r.again ? "for s in 1 2 3 4 5; do kill -TERM $pid; sleep 0.2; done; "
                                        : "kill -TERM $pid; ";
    const std::string extra = "--frames 100000000 > '" + log + "' 2>&1 & pid=$!; for i in $(seq 1 1200); do " + held +
                              " && break; sleep 0.1; done; " + signals + "wait $pid; echo \"status $?\"; cat '" +
                              log + "'";
    const RunResult run = runPackedLua(extra, home, stage());
    EXPECT_NE(run.output.find("endroad: held"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(r.says), std::string::npos) << run.output;
    std::ifstream store(home.path() + "config/tolvik/user-defaults.xml");
    const std::string stored((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("<integer key=\"unflushed\">7</integer>"), std::string::npos) << stored;
  }
}

}  // namespace
}  // namespace gx::test
