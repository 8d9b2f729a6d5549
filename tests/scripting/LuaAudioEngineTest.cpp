// The hand-written members of "gxexp.AudioEngine" and "gxexp.AudioProfile", over
// the generated tables, with sound on OpenAL Soft's null back end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/AudioTestFiles.h"
#include "support/LuaStoredFunctions.h"
#include "LuaFixture.h"
#include "audio/AudioEngine.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "scripting/EngineModules.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/auto/audioengine/audioengine_bindings.h"
#include "scripting/manual/LuaAudioEngine.h"

namespace gx::test {
namespace {

// Every test steps the scheduler by hand through until() or frames(), so work posted to the engine
// thread runs only at those points. Handler lifetime is checked by comparing storedFunctions()
// before and after a step, which shows whether a Lua function is still being held.
class LuaAudioEngineTest : public LuaFixture {
 protected:
  void SetUp() override {
    // OpenAL Soft picks its back end from this variable when it initialises, so it has to be set
    // before any audio device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The registrar and the hand-written part are in place before the base SetUp creates the Lua
    // engine and before the modules are registered below.
    setLuaAudioModuleRegistrar(register_audio_module);
    installLuaAudioEngine();
    LuaFixture::SetUp();
    director = Director::getInstance();
    ASSERT_EQ(register_engine_modules(L()), 1);
    // Registration may leave values behind; the tests start from an empty stack.
    lua_settop(L(), 0);
  }
  // Audio ends first, while the Lua state that owns the handlers still exists. The queued
  // functions are dropped after that, so one left over from this test cannot run in a later one,
  // and the director goes only after its scheduler has been used.
  void TearDown() override {
    experimental::AudioEngine::end();
    LuaFixture::TearDown();
    setLuaAudioModuleRegistrar(nullptr);
    director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    director->release();
    FileUtils::destroyInstance();
  }
  // Runs frames until the Lua condition holds (about ten seconds at most).
  bool until(const std::string& condition) {
    // The condition is tested before the first update, so one that already holds costs no frame.
    for (int i = 0; i < 1000; ++i) {
      // The "and true or false" turns any Lua value into a boolean, so global() yields "true" or
      // "false": 5 gives "true" and nil gives "false".
      run("until_result = (" + condition + ") and true or false");
      if (global("until_result") == "true") return true;
      director->getScheduler()->update(0.01f);
      // The real sleep matches the 0.01 s reported to the scheduler and gives worker and audio
      // threads time to make progress.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Steps of 10 ms, rounded up: frames(50) makes five updates and frames(100) makes ten, whatever
  // happens in between.
  void frames(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      director->getScheduler()->update(0.01f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  int storedFunctions() { return luaStoredFunctionCount(L()); }
  // Writes a WAV file of the given number of sample frames in the test's directory and returns its
  // full path.
  std::string sound(const char* name, uint32_t frames) {
    const std::string path = dir.path() + name;
    writeWav(path, frames);
    return path;
  }

  Director* director = nullptr;
};

TEST_F(LuaAudioEngineTest, ArgumentCountsRaiseTheirTexts) {
  // The same text serves for a wrong count and a wrong type: preload({}) passes one argument and
  // is still told "1, was expecting 1".
  struct Case {
    const char* code;
    const char* error;
  } cases[] = {
      {"gxexp.AudioEngine:setFinishCallback(1)",
       "gxexp.AudioEngine:setFinishCallback has wrong number of arguments: 1, was expecting 2\n "},
      {"gxexp.AudioEngine:setFinishCallback(1, function() end, 3)",
       "gxexp.AudioEngine:setFinishCallback has wrong number of arguments: 3, was expecting 2\n "},
      {"gxexp.AudioEngine:preload()", "gxexp.AudioEngine:preload has wrong number of arguments: 0, was expecting 1"},
      {"gxexp.AudioEngine:preload({})", "gxexp.AudioEngine:preload has wrong number of arguments: 1, was expecting 1"},
      {"gxexp.AudioEngine:preload('a.wav', function() end, 1)",
       "gxexp.AudioEngine:preload has wrong number of arguments: 3, was expecting 1"},
  };
  // The text is searched for rather than compared whole, because Lua may put a source position in
  // front of it.
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
}

TEST_F(LuaAudioEngineTest, PreloadAnswersOnceOnALaterFrameThenAtOnce) {
  const std::string path = sound("tone.wav", 2205);
  run("path = '" + path + "' answers = {} "
      "back = gxexp.AudioEngine:preload(path, function(ok) answers[#answers + 1] = ok end) "
      "same_table = rawequal(back, gxexp.AudioEngine) first_count = #answers");
  EXPECT_EQ(global("same_table"), "true");
  // The handler cannot have run inside preload itself; its answer arrives through a scheduler
  // update made by until() below.
  EXPECT_EQ(global("first_count"), "0") << "the file loads on a worker";
  ASSERT_TRUE(until("#answers == 1"));
  run("assert(answers[1] == true)");
  // Counted after the first handler has answered, so the comparison below is about the second
  // handler alone.
  const int stored = storedFunctions();

  // Loaded now: the second handler is called before preload returns, and let go.
  run("second = nil back2 = gxexp.AudioEngine:preload(path, function(ok) second = ok end) "
      "assert(second == true and rawequal(back2, gxexp.AudioEngine))");
  EXPECT_EQ(storedFunctions(), stored);
  // Ten more updates give a repeated call of the first handler a chance to show up.
  frames(100);
  run("assert(#answers == 1)");

  // A missing file answers false at once; the one-argument form takes no handler.
  run("missing = nil gxexp.AudioEngine:preload(path .. '.absent', function(ok) missing = ok end) "
      "assert(missing == false) assert(rawequal(gxexp.AudioEngine:preload(path), gxexp.AudioEngine))");
}

TEST_F(LuaAudioEngineTest, FinishHandlerRunsOnceWithIdAndPathAndIsLetGo) {
  const std::string path = sound("short.wav", 2205);  // 0.1 s
  const int before = storedFunctions();
  // Playing and setting the handler share one chunk, so no scheduler update comes between them and
  // the short sound's end cannot be handled before the handler is set.
  run("finished = {} id = gxexp.AudioEngine:play2d('" + path + "') assert(id >= 0) "
      "gxexp.AudioEngine:setFinishCallback(id, function(i, p) finished[#finished + 1] = {i, p} end)");
  // The handler is held as one stored function until it has been called; the last check of this
  // test expects the count back at its start.
  EXPECT_EQ(storedFunctions(), before + 1);
  ASSERT_TRUE(until("#finished == 1"));
  run("assert(finished[1][1] == id and finished[1][2] == '" + path + "')");
  frames(100);
  run("assert(#finished == 1)");
  EXPECT_EQ(storedFunctions(), before);
}

// A sound that never ends by itself never calls its finish handler, and the
// handler's function is let go with the sound.
TEST_F(LuaAudioEngineTest, ASoundThatNeverFinishesLetsItsFinishHandlerGoUncalled) {
  // 110250 frames last five seconds, while each case below waits about 150 ms, so the sound is
  // always cut off and never reaches its end.
  const std::string path = sound("long.wav", 22050 * 5);
  struct Case {
    const char* name;
    const char* code;  // ends the sound `id` of `path`
  } cases[] = {
      {"stopped", "gxexp.AudioEngine:stop(id)"},
      {"all stopped", "gxexp.AudioEngine:stopAll()"},
      {"uncached", "gxexp.AudioEngine:uncache(path)"},
      {"engine ended", "gxexp.AudioEngine:endToLua()"},
  };
  const int before = storedFunctions();
  // Each case starts a new sound and resets "called". The case that ends the engine comes last, so
  // no sound has to be played after it.
  for (const Case& c : cases) {
    run("called = false path = '" + path + "' id = gxexp.AudioEngine:play2d(path) assert(id >= 0) "
        "gxexp.AudioEngine:setFinishCallback(id, function() called = true end)");
    EXPECT_EQ(storedFunctions(), before + 1) << c.name;
    // Five updates let the sound get going before it is ended.
    frames(50);
    run(c.code);
    frames(100);
    EXPECT_EQ(global("called"), "false") << c.name;
    EXPECT_EQ(storedFunctions(), before) << c.name;
  }
  run("gxexp.AudioEngine:setFinishCallback(123456, function() called = true end)");
  EXPECT_EQ(storedFunctions(), before) << "an unknown id keeps nothing";
}

TEST_F(LuaAudioEngineTest, ProfileFields) {
  // A negative maxInstances is stored as 0 and a fraction is cut, so 7.9 reads back as 7. The
  // delay 0.25 is exact in binary, which is why it can be compared with ==.
  run("p = gxexp.AudioProfile:new() "
      "assert(p.name == '' and p.maxInstances == 0 and p.minDelay == 0) "
      "p.name = 'ui' p.maxInstances = 3 p.minDelay = 0.25 "
      "assert(p.name == 'ui' and p.maxInstances == 3 and p.minDelay == 0.25) "
      "p.maxInstances = -3 assert(p.maxInstances == 0) "
      "p.maxInstances = 7.9 assert(p.maxInstances == 7)");
  // The accessors are taken straight from the metatable's '.get' and '.set' tables, so they can be
  // called with a self that p.name or p.maxInstances would never pass them.
  struct Case {
    const char* code;
    const char* error;
  } cases[] = {
      {"return getmetatable(p)['.get'].name(nil)", "invalid 'self' in function 'lua_get_AudioProfile_name'\n"},
      {"return getmetatable(p)['.set'].maxInstances({}, 1)",
       "invalid 'self' in function 'lua_set_AudioProfile_maxInstances'\n"},
      {"return getmetatable(p)['.get'].minDelay(1)", "invalid 'self' in function 'lua_get_AudioProfile_minDelay'\n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
}

}  // namespace
}  // namespace gx::test
