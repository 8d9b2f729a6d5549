// The two generated audio registrations: "gx.SimpleAudioEngine" in module "gx" and
// the "gxexp" audio classes, with sound on OpenAL Soft's null device.
#include <cstdlib>
#include <string>

#include "support/AudioTestFiles.h"
#include "CoreModuleFixture.h"
#include "audio/AudioEngine.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "scripting/EngineModules.h"
#include "scripting/manual/LuaAudioEngine.h"
#include "scripting/manual/ManualBindings.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

const char* const kSimpleAudioClass[] = {"SimpleAudioEngine"};
// These are looked up in module "gxexp", named by the extra argument in the test that uses them.
const char* const kAudioEngineClasses[] = {"AudioProfile", "AudioEngine"};

// A Lua chunk and a piece of text that its error must contain. The match may be anywhere in the
// message, not just at its end.
struct AudioErrorCase {
  const char* code;
  const char* error;
};

// The program's start-up: generated and hand-written bindings, then the engine modules.
class AudioModulesTest : public CoreModuleTest {
 protected:
  void SetUp() override {
    // Set before anything opens a sound device, because OpenAL Soft reads this variable to choose
    // its driver. With "null" the tests need no sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The bindings are installed before the base SetUp, and the Lua state is used only after it.
    installManualLuaBindings();
    CoreModuleTest::SetUp();
    ASSERT_EQ(register_engine_modules(L()), 1);
    // Empties the Lua stack, so nothing that registration left there reaches the tests.
    lua_settop(L(), 0);
    FileUtils::getInstance()->setSearchPaths({sounds.path()});
    writeWav(sounds.path() + "beep.wav", 2205);
    // The path is joined straight to the file name, so it has to end in a separator. It is also
    // pasted into a single-quoted Lua string and must hold no quote or backslash.
    run("wav = '" + sounds.path() + "beep.wav'");
  }
  void TearDown() override {
    // Both engines are shut down before the base fixture is torn down, so no sound carries over
    // into the next test.
    experimental::AudioEngine::end();
    GxAudio::SimpleAudioEngine::end();
    CoreModuleTest::TearDown();
    // This hook is set through a free function and not held by the fixture, so it would outlast
    // the test if it were not cleared.
    setLuaAudioModuleRegistrar(nullptr);
    // Drops work still queued for the engine thread. The director is a fixture member and is
    // therefore still alive at this point.
    directorScope.director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    // The search path points into this test's temporary directory, so the instance that holds it
    // goes too.
    FileUtils::destroyInstance();
  }
  // The count is passed along because the array arrives as a bare pointer.
  void expectErrors(const AudioErrorCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const std::string error = runError(cases[i].code);
      EXPECT_NE(error.find(cases[i].error), std::string::npos) << cases[i].code << " -> " << error;
    }
  }

  testing::DirectorScope directorScope;
  TempDir sounds;
};

TEST_F(AudioModulesTest, StartUpPutsTheSimpleEngineIntoGxAndKeepsTheHandWrittenAdditions) {
  run("kinds = type(gx.SimpleAudioEngine) .. ' ' .. type(gxexp.AudioEngine.setFinishCallback) .. ' ' ..\n"
      "  type(gxexp.AudioEngine.preload) .. ' ' .. type(gxexp.AudioEngine.play2d) .. ' ' .. type(gx.Node)");
  EXPECT_EQ(global("kinds"), "table function function function table");
  // The hand-written file entries register after the generated ones and win.
  run("local fu = gx.FileUtils:getInstance()\n"
      "fileKinds = type(fu.visitDirectory) .. ' ' .. type(fu.getDataFromFile) .. ' ' ..\n"
      "  select(2, pcall(fu.getStringFromFile, fu, 'x', function() end))");
  // pcall gives false and then the message, and select(2, ...) keeps the message. The trailing
  // function counts as a second argument, hence "2, was expecting 1".
  EXPECT_EQ(global("fileKinds"),
            "function function gx.FileUtils:getStringFromFile has wrong number of arguments: 2, was expecting 1\n");
}

TEST_F(AudioModulesTest, SimpleAudioScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("simpleaudio.lua", kSimpleAudioClass, 1), "");
}

TEST_F(AudioModulesTest, AudioEngineScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("audioengine.lua", kAudioEngineClasses, 2, "gxexp"), "");
}

TEST_F(AudioModulesTest, ErrorTexts) {
  run("sae = gx.SimpleAudioEngine:getInstance()");
  // Messages use the engine's names, not always the script's: stopMusic reports
  // stopBackgroundMusic, and destroyInstance and endToLua both report end. Calling a method on the
  // class table passes that table as the object, which gives the 'cobj' error.
  const AudioErrorCase cases[] = {
      {"sae:stopMusic(1, 2)", "gx.SimpleAudioEngine:stopBackgroundMusic has wrong number of arguments: 2, was expecting 0 \n"},
      {"sae:stopMusic(1)", "invalid arguments in function 'lua_gx_gxaudio_SimpleAudioEngine_stopBackgroundMusic'"},
      {"gx.SimpleAudioEngine:destroyInstance(1)", "gx.SimpleAudioEngine:end has wrong number of arguments: 1, was expecting 0\n "},
      {"sae:playEffect(wav, false, 1, 0, 1, 1)", "gx.SimpleAudioEngine:playEffect has wrong number of arguments: 6, was expecting 1 \n"},
      {"gx.SimpleAudioEngine:stopAllEffects()", "invalid 'cobj' in function 'lua_gx_gxaudio_SimpleAudioEngine_stopAllEffects'"},
      {"gx.SimpleAudioEngine:playMusic(wav)",
       "invalid 'cobj' in function 'lua_gx_gxaudio_SimpleAudioEngine_playBackgroundMusic'"},
      {"gxexp.AudioEngine:play2d(wav, false, 1, nil, 5)",
       "gxexp.AudioEngine:play2d has wrong number of arguments: 5, was expecting 1\n "},
      {"gxexp.AudioEngine:play2d(wav, false, 1, 5)", "invalid arguments in function 'lua_gx_audioengine_AudioEngine_play2d'"},
      {"gxexp.AudioEngine:getProfile(true)", "gxexp.AudioEngine:getProfile has wrong number of arguments: 1, was expecting 1"},
      {"gxexp.AudioEngine:endToLua(1)", "gxexp.AudioEngine:end has wrong number of arguments: 1, was expecting 0\n "},
      {"gxexp.AudioEngine:setLoop(1)", "gxexp.AudioEngine:setLoop has wrong number of arguments: 1, was expecting 2\n "},
      {"gxexp.AudioProfile:new(1)", "gxexp.AudioProfile:AudioProfile has wrong number of arguments: 1, was expecting 0 \n"},
  };
  expectErrors(cases, sizeof cases / sizeof *cases);
  run("music = gx.SimpleAudioEngine.playBackgroundMusic");
  // The longer name appears in messages only; a script finds the function as playMusic.
  EXPECT_EQ(global("music"), "nil");
  // Numbers read as names.
  run("gxexp.AudioEngine:play2d(wav, false, 1, (function() local p = gxexp.AudioProfile:new() p.name = '3' return p end)())\n"
      "named = gxexp.AudioEngine:getProfile(3).name");
  // The profile was named with the string '3' and is found with the number 3, whereas true is
  // refused in the cases above.
  EXPECT_EQ(global("named"), "3");
}

TEST_F(AudioModulesTest, EngineProfilesAreRefusedOnceTheEngineDropsThem) {
  // Writing 2 into the default profile marks it, so the check at the end can tell a new profile
  // from the old one.
  run("d = gxexp.AudioEngine:getDefaultProfile() d.maxInstances = 2\n"
      "own = gxexp.AudioProfile:new() own.name = 'own'\n"
      "gxexp.AudioEngine:endToLua()");
  // A dropped profile fails as 'self' when a field is read or written, but as an invalid argument
  // when it is passed to play2d.
  const AudioErrorCase cases[] = {
      {"return d.name", "invalid 'self' in function 'lua_get_AudioProfile_name'"},
      {"d.minDelay = 1", "invalid 'self' in function 'lua_set_AudioProfile_minDelay'"},
      {"gxexp.AudioEngine:play2d(wav, false, 1, d)", "invalid arguments in function 'lua_gx_audioengine_AudioEngine_play2d'"},
  };
  expectErrors(cases, sizeof cases / sizeof *cases);
  // A profile Lua made stays usable, and a new default profile is a live one again.
  run("ownName = own.name\n"
      "played = gxexp.AudioEngine:play2d(wav, false, 1, own) >= 0\n"
      "fresh = gxexp.AudioEngine:getDefaultProfile().maxInstances");
  EXPECT_EQ(global("ownName"), "own");
  EXPECT_EQ(global("played"), "true");
  // 0 and not the 2 written earlier, so this is a new profile.
  EXPECT_EQ(global("fresh"), "0");
}

TEST_F(AudioModulesTest, AStaleSimpleEngineValueIsRefused) {
  run("sae = gx.SimpleAudioEngine:getInstance() gx.SimpleAudioEngine:destroyInstance()");
  EXPECT_NE(runError("sae:getEffectsVolume()").find("invalid 'cobj' in function 'lua_gx_gxaudio_SimpleAudioEngine_getEffectsVolume'"),
            std::string::npos);
  // The refused call must not have brought the engine back.
  EXPECT_EQ(GxAudio::SimpleAudioEngine::peekInstance(), nullptr);
}

}  // namespace
}  // namespace gx::test
