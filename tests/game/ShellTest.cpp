// The shell: the registration hub, the version record, the restart on a fresh
// Lua state and the text line breaker.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "ScriptBundleLoader.h"
#include "Tolvik.h"
#include "astar/MapAStar.h"
#include "audio/AudioEngine.h"
#include "audio/AudioEngineImpl.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "bridge/KXAudioManager.h"
#include "debug/KXHttpServer.h"
#include "host/LocalNotificationHost.h"
#include "notify/KXPushNotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/StoredFile.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/audioengine/audioengine_bindings.h"
#include "scripting/manual/LuaAudioEngine.h"
#include "support/AudioTestFiles.h"
#include "support/PlantedFiles.h"
#include "user/UserSystemManager.h"

namespace gx::test {

namespace {

// The audio engine's implementation, to look at its sources.
struct AudioEngineProbe : experimental::AudioEngine {
  // The pointer is not open to outside code, so the probe derives from the engine to read it. It
  // is null once the engine has ended, which the purge test checks.
  static experimental::AudioEngineImpl* impl() { return audioEngineImpl_; }
};

// The version goes into the XML as it is, without escaping, so it must not contain characters such
// as < or &.
std::string shellInfoPlist(const std::string& version) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleShortVersionString</key><string>" +
         version + "</string></dict></plist>\n";
}

// Counts occurrences, not lines: two on the same line count as two. The search goes on one
// character after each hit, so overlapping hits count as well, for example "aa" is found twice in
// "aaa".
size_t countLogLines(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

using ShellTest = GameFixture;

TEST_F(ShellTest, TheHubLeavesCjsonAsTheOnlyJsonGlobalAndAnEmptyStack) {
  lua_State* L = LuaEngine::getInstance()->getLuaStack()->luaState();
  // A value is left on the stack on purpose. A top of 0 after the hub shows that it clears the
  // whole stack and not just what it pushed itself.
  lua_pushinteger(L, 7);
  EXPECT_EQ(register_qd_script_modules(L), 0);
  EXPECT_EQ(lua_gettop(L), 0);
  // rawget skips a metatable on the global table, so asking for the absent cjson_safe cannot raise
  // or create it.
  ASSERT_EQ(luaL_dostring(L, "return type(cjson) == 'table' and cjson.decode(cjson.encode({a = 5})).a == 5 "
                             "and rawget(_G, 'cjson_safe') == nil "
                             "and type(profiler_start) == 'function' and type(profiler_stop) == 'function'"),
            0);
  EXPECT_TRUE(lua_toboolean(L, -1));
  lua_settop(L, 0);
  // Module "qd" holds the skin and SPX classes, and the callback setters are the
  // hand-written ones registered after each module.
  ASSERT_EQ(luaL_dostring(L, "local keys = {} for k in pairs(qd) do keys[#keys + 1] = k end table.sort(keys) "
                             "local _, click = pcall(qd.SomethingSPX_SpriteSegistering.addCEIntervalHaChenShield, 1) "
                             "local _, listener = pcall(qd.VMSkinNodeInfo.setEKOHelperLiGate, 1) "
                             "local _, preload = pcall(qd.CloseSkinPreloaderAlt.preload, 1) "
                             "local _, frame = pcall(qd.KFCFxEffectToday.inYourFlagVMCalBac, 1) "
                             "return #keys .. ' ' .. table.concat(keys, ' ') .. '|' .. click .. '|' .. listener .. '|' .. "
                             "preload .. '|' .. frame"),
            0);
  // The keys are sorted because pairs gives no fixed order, and the count comes first. Each pcall
  // passes 1 as the object to make the function fail, and the error text then names the function
  // that is really installed, here the hand-written one in all four cases. A class added to or
  // taken from module "qd" changes both the number and the list.
  EXPECT_STREQ(lua_tostring(L, -1),
               "21 AdultSPX_FrameNodeAlt AltSkinSettingShield AltSkinTouch3DManagerGate AltSkinTouchableBeing "
               "CloseSkinPreloaderAlt Entity3DContainer Entity3DNode HerHUDFollowerYour KFCFxEffectToday KOSkinSprite3DCtrl "
               "NBAAnimTrailMark "
               "OpenSkinShadowableCtrl ParentModelViewerNodeAction RemoveAnimCameraInfo ShiftWaterNodeHer "
               "SkinShadowLayer SomethingSPX_SpriteSegistering TodaySPX_ManagerChen TransformNode VMSkinNodeInfo "
               "WeiSkinSprite3DCacheGate|"
               "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addClickEventHandler'\n|"
               "invalid 'cobj' in function 'lua_qd_skin_SkinNode_setEventListener'|"
               "invalid 'cobj' in function 'lua_qd_skin_SkinPreloader_preload'|"
               "invalid 'cobj' in function 'lua_qd_skin_FxEffect_insertCallBack'");
  lua_settop(L, 0);
  LuaEngine* engine = LuaEngine::getInstance();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
}

TEST_F(ShellTest, TheVersionRecordDecidesWhetherUpdateBundlesSurvive) {
  const struct {
    const char* what;
    // The text is written as the whole record file before the check.
    const char* record;  // nullptr: no record
    // Tells whether the stale update bundle must be gone after the check.
    bool removed;
    // The old version expected in the log line. The empty string still expects a line, with
    // nothing after "from:", while nullptr expects no line at all.
    const char* from;
  } cases[] = {
      {"first start", nullptr, true, ""},
      {"same version", "{\"appVersion\":\"2.0\"}", false, nullptr},
      {"changed version", "{\"appVersion\":\"1.9\",\"other\":1}", true, "1.9"},
      {"invalid JSON", "{\"appVersion\":", true, ""},
      {"a number", "{\"appVersion\":2.0}", true, ""},
      {"not an object", "[\"2.0\"]", true, ""},
  };
  root.write("Info.plist", shellInfoPlist("2.0"));
  for (const auto& c : cases) {
    // A new Tolvik instance stands for a new start of the game. The record that the previous round
    // left is removed too, or the "first start" row would not be one.
    Tolvik::destroyInstance();
    FileUtils::getInstance()->removeFile(data.path() + "updateInfo.db");
    if (c.record) data.write("updateInfo.db", c.record);
    // The file is planted again in each round, since rows that count as a version change delete
    // it.
    data.write("update/MorvaneU1_arm64", "stale");
    ::testing::internal::CaptureStderr();
    // The result is true whether or not the version changed, so it does not tell the two apart.
    // The log line and the files do.
    EXPECT_TRUE(Tolvik::getInstance()->checkAppVersion()) << c.what;
    const std::string err = ::testing::internal::GetCapturedStderr();
    FileUtils* files = FileUtils::getInstance();
    EXPECT_EQ(!files->isFileExist(data.path() + "update/MorvaneU1_arm64"), c.removed) << c.what;
    if (c.from) {
      // For the "changed version" row the line ends in "from:1.9 to:2.0". The number 2.0 in the "a
      // number" row looks equal to the installed version but is not a string, so it counts as
      // empty and the update is removed.
      EXPECT_NE(err.find(std::string("----app version changed!--from:") + c.from + " to:2.0"), std::string::npos)
          << c.what << ": " << err;
      // The record is written anew and not merged: the "other" member of the changed row is gone.
      EXPECT_EQ(files->getStringFromFile(data.path() + "updateInfo.db"), "{\"appVersion\":\"2.0\"}") << c.what;
    } else {
      EXPECT_EQ(err.find("app version changed"), std::string::npos) << c.what;
    }
    // The update folder exists and is looked up first.
    EXPECT_TRUE(files->isDirectoryExist(data.path() + "update/")) << c.what;
    // The assertion guards front() below, which must not be called on an empty list.
    ASSERT_FALSE(files->getSearchPaths().empty());
    EXPECT_EQ(files->getSearchPaths().front(), data.path() + "update/") << c.what;
  }
}

// A record that is no record of ours counts as empty, as an unreadable one
// does: never waited on, set aside whole with one line naming both paths, and a
// fresh record of the installed version takes its place.
TEST_F(ShellTest, APlantedVersionRecordIsSetAsideAndAFreshOneWritten) {
  root.write("Info.plist", shellInfoPlist("2.0"));
  const std::string record = data.path() + "updateInfo.db";
  for (const PlantedCase& c : plantedCases()) {
    SCOPED_TRACE(c.name);
    // The next getInstance() has to build a new shell that reads the planted record from disk.
    Tolvik::destroyInstance();
    ASSERT_TRUE(plant(record, c.planted, PlantedFormat::kJson));
    // The same path is refused round after round. Resetting the reports lets the counts of exactly
    // one below hold for this round alone.
    resetStoredFileReports();
    data.write("update/MorvaneU1_arm64", "stale");
    ::testing::internal::CaptureStderr();
    // A planted record that blocks its reader would hang the whole test run, so the check runs
    // under a time limit.
    returnsWithin(10, "checking a planted version record", [] { Tolvik::getInstance()->checkAppVersion(); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The refused record counts as the empty version, which differs from 2.0, so the old update
    // bundle is removed as on a first start.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(data.path() + "update/MorvaneU1_arm64"));
    EXPECT_NE(err.find("----app version changed!--from: to:2.0"), std::string::npos) << err;
    // The truncated record is exempt from the refusal lines and the .refused copy. It still reads
    // as empty and is replaced, which the checks outside this block cover.
    if (c.planted != Planted::kTruncated) {
      EXPECT_EQ(countLogLines(err, "version record " + record + " is refused ("), 1u) << err;
      EXPECT_EQ(countLogLines(err, "it is kept as " + record + ".refused and a fresh one is started"), 1u) << err;
      EXPECT_TRUE(stillPlanted(record + ".refused", c.planted));
      // The name must be free again for the next round. remove_all also copes with a planted
      // directory.
      std::filesystem::remove_all(record + ".refused");
    }
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(record), "{\"appVersion\":\"2.0\"}");
  }
}

// The record never grows past what the next start reads back: a version that
// would make it too large is not written, with one line naming the bound, and
// the record keeps what it had.
TEST_F(ShellTest, AVersionRecordPastItsBoundIsNotWritten) {
  const std::string record = data.path() + "updateInfo.db";
  root.write("Info.plist", shellInfoPlist("2.0"));
  // The first check writes a good record for 2.0, which the refused write further down must leave
  // in place.
  Tolvik::getInstance()->checkAppVersion();
  ASSERT_EQ(FileUtils::getInstance()->getStringFromFile(record), "{\"appVersion\":\"2.0\"}");
  // The bound comes from the rule itself, so the test follows it if the limit changes.
  const std::uint64_t bound = storedFileRule(StoredFileKind::kVersionRecord).maxBytes;
  Tolvik::destroyInstance();
  // The version alone fills the bound. The JSON around it, {"appVersion":""}, adds 17 bytes, so
  // the record would be 17 bytes too long.
  root.write("Info.plist", shellInfoPlist(std::string(bound, '9')));
  ::testing::internal::CaptureStderr();
  Tolvik::getInstance()->checkAppVersion();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The log can contain the very long version, so a failure prints just its first 2000 characters.
  EXPECT_EQ(countLogLines(err, "the version record " + record + " is not written"), 1u) << err.substr(0, 2000);
  EXPECT_EQ(countLogLines(err, "past its bound of " + std::to_string(bound) + " bytes"), 1u) << err.substr(0, 2000);
  // The update was dropped as a whole: the old record is neither cut short nor emptied.
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(record), "{\"appVersion\":\"2.0\"}");
}

// No Info.plist is written in this test, so the installed version is empty. getAppVersion()
// reports 1.0.0 in its place, but the comparison with the record uses the empty text. If it used
// 1.0.0, the bundle would be removed on this start.
TEST_F(ShellTest, AnEmptyPlatformVersionIsComparedAsItIsAndReportedAs100) {
  EXPECT_EQ(Tolvik::getAppVersion(), "1.0.0");
  data.write("update/MorvaneU1_arm64", "kept");
  ::testing::internal::CaptureStderr();
  Tolvik::getInstance()->checkAppVersion();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // No record counts as the empty version, which equals the empty installed one.
  EXPECT_EQ(err.find("app version changed"), std::string::npos) << err;
  EXPECT_TRUE(FileUtils::getInstance()->isFileExist(data.path() + "update/MorvaneU1_arm64"));
  EXPECT_EQ(Tolvik::getEngineVersionCode(), 1066);
  EXPECT_EQ(Tolvik::getLuaDirectory(), "");
  // The length is counted in UTF-16 units: 1 for a, 1 for the accented letter and 2 for the
  // character outside the basic plane, which makes 4.
  EXPECT_EQ(Tolvik::getStringLength("a\xc3\xa9\xf0\x9f\x98\x80"), 4);  // a, e acute, one pair
  // The byte is not valid UTF-8, and text that cannot be converted has length 0.
  EXPECT_EQ(Tolvik::getStringLength("\xff"), 0);
}

TEST_F(ShellTest, PurgeGameRunsTheShellAgainOnAFreshLuaStateAfterTheNextFrame) {
  // Agent counts its own runs in a global. On a reused state the second run would make it 2, so
  // the value tells a fresh state from an old one.
  packBundle(root.path() + "MorvaneS_arm64",
             {{"Agent", "agentRuns = (agentRuns or 0) + 1"}, {"CodeRename", ""}, {"Main", "mainRan = true"}});
  ::testing::internal::CaptureStderr();
  Tolvik::getInstance()->run();
  LuaEngine* engine = LuaEngine::currentInstance();
  ASSERT_NE(engine, nullptr);
  ASSERT_EQ(ScriptEngineManager::getInstance()->getScriptEngine(), engine);
  // This global marks the first Lua state and must be missing after the restart.
  engine->runString("leftover = true");
  // Both singletons are created here, so that finding them gone after the purge proves that it
  // destroyed them.
  ASSERT_NE(MapAStar::getInstance(), nullptr);
  ASSERT_NE(KXHttpServer::getInstance(), nullptr);
  // The two addresses are kept to compare after the restart. Equal pointers mean the purge did not
  // replace the objects.
  UserSystemManager* users = UserSystemManager::getInstance();
  KXPushNotificationCenter* notifications = KXPushNotificationCenter::getInstance();

  Tolvik::getInstance()->purgeGame();
  // The check uses peekInstance(), which can report that there is no instance, and it comes before
  // the next frame, so it sees the effect of the purge alone.
  EXPECT_EQ(MapAStar::peekInstance(), nullptr);
  EXPECT_EQ(KXHttpServer::peekInstance(), nullptr);
  // The purge only arranges the restart. This frame carries it out, so nothing about the new state
  // can be checked earlier.
  Director::getInstance()->mainLoop();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // One line comes from the direct run() and one from the restart. A third would mean that the
  // shell started twice after the purge.
  EXPECT_EQ(countLogLines(err, "******** TolVik run **********"), 2u) << err;
  EXPECT_EQ(countLogLines(err, "******** purgeGame **********"), 1u) << err;

  // The state is fetched again because the earlier engine and its state do not outlive the
  // restart.
  lua_State* L = LuaEngine::currentInstance()->getLuaStack()->luaState();
  // Besides the globals this checks that the hub ran on the new state too, including the
  // hand-written setter that it adds after the generated module.
  ASSERT_EQ(luaL_dostring(L, "return leftover == nil and agentRuns == 1 and mainRan == true "
                             "and type(qd.SomethingSPX_SpriteSegistering) == 'table' "
                             "and type(qd.VMSkinNodeInfo.setEKOHelperLiGate) == 'function'"),
            0);
  EXPECT_TRUE(lua_toboolean(L, -1));
  lua_settop(L, 0);
  // The user system and the notification bridge outlive the purge.
  EXPECT_EQ(UserSystemManager::getInstance(), users);
  EXPECT_EQ(KXPushNotificationCenter::getInstance(), notifications);
}

// The old game's sounds end with the purge: no source of the old audio engine
// plays on, the next run's scripts play again, and the simple engine's music,
// which the purge leaves alone, keeps playing (it holds the sound device open).
TEST_F(ShellTest, PurgeGameEndsTheOldGamesSoundsAndTheNextRunPlaysAgain) {
  // OpenAL Soft reads this variable when it starts up, so it is set before any sound is played.
  // The null driver needs no sound hardware.
  setenv("ALSOFT_DRIVERS", "null", 1);
  // The registrar has to be in place before run(), because the Main script uses gxexp.AudioEngine
  // as soon as it is loaded.
  setLuaAudioModuleRegistrar(register_audio_module);
  installLuaAudioEngine();
  // A failed ASSERT returns from the test early. The destructor still runs then, so the registrar
  // and the simple engine do not leak into later tests.
  struct Unregister {
    ~Unregister() {
      setLuaAudioModuleRegistrar(nullptr);
      GxAudio::SimpleAudioEngine::end();
    }
  } unregister;
  writeWav(root.path() + "loop.wav", 22050);
  writeWav(root.path() + "music.wav", 22050);
  // Main starts a looping sound and leaves its id in a global. The loop keeps the sound from
  // ending by itself, so silence after the purge can be put down to the purge.
  packBundle(root.path() + "MorvaneS_arm64",
             {{"Agent", ""}, {"CodeRename", ""}, {"Main", "loopId = gxexp.AudioEngine:play2d('loop.wav', true)"}});
  // Reads the id from whichever Lua state is current, so the same helper serves before and after
  // the restart. If Main did not set it, the result is -1 and the ASSERT_GE that follows stops the
  // test.
  auto loopId = [] {
    lua_State* L = LuaEngine::currentInstance()->getLuaStack()->luaState();
    lua_getglobal(L, "loopId");
    const int id = lua_isnumber(L, -1) ? static_cast<int>(lua_tointeger(L, -1)) : -1;
    lua_settop(L, 0);
    return id;
  };
  // Frames of 10 ms on the current director until the instance plays (ten seconds at most).
  auto playing = [](int id) {
    // The state changes while the scheduler is being updated, so each pass advances it by 0.01 s
    // and then sleeps for the same real time. The director is asked for again each time and not
    // kept, as the purge replaces it.
    for (int i = 0; i < 1000; ++i) {
      if (experimental::AudioEngine::getState(id) == experimental::AudioEngine::AudioState::PLAYING) return true;
      Director::getInstance()->getScheduler()->update(0.01f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  };
  ::testing::internal::CaptureStderr();
  Tolvik::getInstance()->run();
  GxAudio::SimpleAudioEngine::getInstance()->playBackgroundMusic("music.wav", true);
  const int oldId = loopId();
  ASSERT_GE(oldId, 0);
  ASSERT_TRUE(playing(oldId));
  // The OpenAL name of the source is saved now, because the engine that could look it up is gone
  // after the purge.
  const ALuint oldSource = AudioEngineProbe::impl()->getSource(oldId);
  ALint state = 0;
  // This asks OpenAL itself and not the engine's own bookkeeping. The source must really play
  // here, or its absence later would prove nothing.
  alGetSourcei(oldSource, AL_SOURCE_STATE, &state);
  ASSERT_EQ(state, AL_PLAYING);

  Tolvik::getInstance()->purgeGame();
  // The old engine ends inside purgeGame(), before the frame that restarts the game.
  EXPECT_EQ(AudioEngineProbe::impl(), nullptr);
  EXPECT_EQ(experimental::AudioEngine::getPlayingAudioCount(), 0);
  EXPECT_FALSE(alIsSource(oldSource));  // deleted with the old engine, so silent
  EXPECT_TRUE(GxAudio::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());

  // The restart runs Main again, which starts the loop on a new engine and stores a new id in the
  // new state.
  Director::getInstance()->mainLoop();
  const int newId = loopId();
  ASSERT_GE(newId, 0);
  EXPECT_TRUE(playing(newId));
  // Exactly one sound plays in this engine, the new loop. The old one has not come back, and the
  // music belongs to the simple engine and is not counted here.
  EXPECT_EQ(experimental::AudioEngine::getPlayingAudioCount(), 1);
  EXPECT_TRUE(GxAudio::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
  ::testing::internal::GetCapturedStderr();
}

// The start-up chunk notes which entry modules failed, raising or missing, without
// stopping the others; the next run keeps a record of its own.
TEST_F(ShellTest, TheStartUpChunkNotesWhichEntryModulesFailed) {
  // Two kinds of failure in one bundle: CodeRename raises an error, and Main is not packed at all.
  packBundle(root.path() + "MorvaneS_arm64", {{"Agent", "agentRan = true"}, {"CodeRename", "error('no rename')"}});
  ::testing::internal::CaptureStderr();
  Tolvik::getInstance()->run();
  // The names are listed in the order in which the modules are loaded, and a missing module is
  // noted just like one that raised.
  EXPECT_EQ(StartupScriptState::getInstance()->failedEntryModules(), (std::vector<std::string>{"CodeRename", "Main"}));
  lua_State* L = LuaEngine::currentInstance()->getLuaStack()->luaState();
  // Agent did its work although the two others failed.
  lua_getglobal(L, "agentRan");
  EXPECT_TRUE(lua_toboolean(L, -1));
  lua_settop(L, 0);

  // A module that returns a value, here 3, has not failed.
  packBundle(root.path() + "MorvaneS_arm64", {{"Agent", ""}, {"CodeRename", ""}, {"Main", "return 3"}});
  Tolvik::getInstance()->run();
  ::testing::internal::GetCapturedStderr();
  // The list is empty although the first run noted two names, so failures do not carry over from
  // run to run.
  EXPECT_TRUE(StartupScriptState::getInstance()->failedEntryModules().empty());
}

// The notification and voice bridges outlive the purge; the restarted game's
// director is the one whose events they must hear, each exactly once.
TEST_F(ShellTest, TheBridgesHearTheRestartedDirectorsEvents) {
  // Stores a Lua function in the state that is current at the call and returns its toluafix id.
  // The chunk is run to get the function it returns, which is then at the top of the stack. Each
  // call of that function appends its name and a bar to the global got, so repeated calls show.
  auto recorder = [](const std::string& name) {
    lua_State* L = LuaEngine::currentInstance()->getLuaStack()->luaState();
    const std::string chunk = "return function() got = (got or '') .. '" + name + "|' end";
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0);
    const int id = toluafix_store_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return id;
  };
  // Gives the recorded text of the current state, or the empty string if no recorder has run
  // there.
  auto got = [] {
    lua_State* L = LuaEngine::currentInstance()->getLuaStack()->luaState();
    lua_getglobal(L, "got");
    const std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_settop(L, 0);
    return text;
  };
  packBundle(root.path() + "MorvaneS_arm64", {{"Agent", ""}, {"CodeRename", ""}, {"Main", ""}});
  ::testing::internal::CaptureStderr();
  Tolvik::getInstance()->run();
  KXPushNotificationCenter* center = KXPushNotificationCenter::getInstance();
  KXAudioManager* audio = KXAudioManager::getInstance();
  // These ids belong to the first Lua state. The bridges survive the purge, so the ids must not be
  // called in the state that follows.
  center->registerNotificationHandle(recorder("old resign"));
  audio->setPlayHandler(recorder("old play"));
  Tolvik::getInstance()->purgeGame();
  Director::getInstance()->mainLoop();
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(KXPushNotificationCenter::getInstance(), center);
  ASSERT_EQ(KXAudioManager::getInstance(), audio);  // as the new game's scripts ask for them again

  // The dispatcher is taken after the restart, since the new director has its own.
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->setEnabled(true);  // no GL view here
  // The old game's handlers are not in the new state: nothing is called.
  dispatcher->dispatchCustomEvent("US_APP_WILL_RESIGN_ACTIVE");
  dispatcher->dispatchCustomEvent("onPlayEnd");
  EXPECT_EQ(got(), "");

  // New handlers are set on the same bridge objects. They can be called only if the bridges listen
  // to the new dispatcher.
  center->registerNotificationHandle(recorder("resign"));
  audio->setPlayHandler(recorder("play"));
  tolvik::LocalNotificationHost& host = tolvik::LocalNotificationHost::instance();
  // A badge other than 0 is needed to see that becoming active clears it.
  host.setBadge(4);
  dispatcher->dispatchCustomEvent("US_APP_WILL_RESIGN_ACTIVE");
  dispatcher->dispatchCustomEvent("onPlayEnd");
  dispatcher->dispatchCustomEvent("US_APP_DID_BECOME_ACTIVE");
  // A bridge that listened twice would give "resign|resign|", and one still tied to the old
  // director would give nothing. Becoming active adds no entry, as its effect is the cleared
  // badge.
  EXPECT_EQ(got(), "resign|play|");
  EXPECT_EQ(host.badge, 0);
  // The host is a singleton, so its state is reset for the tests that follow.
  host.reset();
}

// Every glyph advances 30 px; the line height is 20, so the least advance is 6.
class FakeGlyphs : public GlyphMetrics {
 public:
  void prepare(const std::u32string&) override {}
  // A false result means that the font has no such glyph, and the output value is then left as it
  // was.
  bool advance(char32_t code, int* advance) override {
    if (code == U'~') return false;  // not in the font
    *advance = 30;
    return true;
  }
  float lineHeight() override { return 20; }
};

TEST_F(ShellTest, TextLinesBreakAtThePixelWidth) {
  // The source gives a new object per request, and ownership passes to the caller. A null result
  // stands for a font that cannot be loaded, which gives an empty list of lines.
  Tolvik::setGlyphMetricsSource([](const std::string& font, float) -> std::unique_ptr<GlyphMetrics> {
    if (font == "missing.ttf") return nullptr;
    return std::make_unique<FakeGlyphs>();
  });
  // With 30 px per glyph, "abc" takes 90 of 100 px and a fourth glyph would need 120, so the line
  // breaks after c. A start at 150 is already past the width, so the first line stays empty and
  // the text begins on the second. Invalid UTF-8 gives no lines at all, while empty text gives one
  // empty line.
  const struct {
    int startX, width;
    const char* text;
    const char* font;
    std::vector<std::string> lines;
  } cases[] = {
      {0, 100, "abcdefg", "f.ttf", {"abc", "def", "g"}},
      {150, 100, "abcd", "f.ttf", {"", "abc", "d"}},
      // Glyphs the font lacks advance by the least advance: 18 fit in 100 px.
      {0, 100, "~~~~~~~~~~~~~~~~~~~~", "f.ttf", {"~~~~~~~~~~~~~~~~~~", "~~"}},
      {0, 20, "abc", "f.ttf", {"", "abc"}},
      {0, 100, "ab\xff", "f.ttf", {}},
      {0, 100, "abc", "missing.ttf", {}},
      {0, 100, "", "f.ttf", {""}},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStdout();
    // The expected lines are compared as a whole, so a missing or extra empty line fails too.
    EXPECT_EQ(Tolvik::getTextNewlineInfoByPixel(c.startX, c.width, c.text, c.font, 12.7f), c.lines) << c.text;
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The comparison works both ways: the message must appear for the width of 20, which is less
    // than one glyph, and must be absent in the other rows.
    EXPECT_EQ(out.find("w is too small") != std::string::npos, c.width == 20) << out;
  }
}

}  // namespace

}  // namespace gx::test
