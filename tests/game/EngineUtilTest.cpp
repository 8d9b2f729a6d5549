// The engine utilities for scripts: the network tick's period, the sensitive-word
// filter, the invoke reports and the file helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "GameFixture.h"
#include "KXEngineUtil.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "framework/util/DateTime.h"
#include "platform/UserDefault.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"
#include "support/FakeFrameworkClock.h"

namespace gx::test {

namespace {

class EngineUtilTickTarget : public Ref {};

std::string engineUtilFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using EngineUtilTest = GameFixture;

// The tick refreshes the framework clock: a frame ticked when the cached time
// caught up with the fake clock.
TEST_F(EngineUtilTest, TheNetworkTickRunsEveryNetIntervalMilliseconds) {
  const struct {
    int interval;  // -1: the key is absent
    int fewest;    // ticks in ten frames of 20 ms
    int most;
  } cases[] = {{-1, 10, 10}, {0, 10, 10}, {50, 3, 4}};
  for (const auto& c : cases) {
    if (c.interval >= 0) UserDefault::getInstance()->setIntegerForKey("netInterval", c.interval);
    FakeFrameworkClock clock(1000);
    cdf::CDateTime::refreshNow();
    EngineUtilTickTarget* target = new EngineUtilTickTarget();
    KXEngineUtil::scheduleNetworkTick(target);
    // The scheduler starts a new timer's clock in the first update after scheduling.
    Director::getInstance()->mainLoop(0.0f);
    int ticks = 0;
    for (int frame = 0; frame < 10; ++frame) {
      clock.advance(20);
      Director::getInstance()->mainLoop(0.02f);
      ticks += cdf::CDateTime::now().getTotalMill() == clock.get();
    }
    KXEngineUtil::unscheduleNetworkTick(target);
    clock.advance(20);
    Director::getInstance()->mainLoop(0.02f);
    EXPECT_NE(cdf::CDateTime::now().getTotalMill(), clock.get()) << "still ticking: " << c.interval;
    target->release();
    EXPECT_GE(ticks, c.fewest) << c.interval;
    EXPECT_LE(ticks, c.most) << c.interval;
  }
}

TEST_F(EngineUtilTest, TheFilterMasksLoadedWordsFromTheirExactFirstUnit) {
  KXEngineUtil* util = KXEngineUtil::getInstance();
  EXPECT_EQ(util->filterString("bad words"), "bad words");  // nothing loaded yet

  root.write("words.zip", zipForGameTest("words.txt", "bad\n"));
  EXPECT_FALSE(util->loadFilterWords("words.zip", ""));
  EXPECT_EQ(util->filterString("bad"), "bad");
  EXPECT_FALSE(util->loadFilterWords("missing.zip", "x"));
  ASSERT_TRUE(util->loadFilterWords("words.zip", "x"));
  const struct {
    const char* in;
    const char* out;
  } single[] = {
      {"bAD", "***"}, {"baDGE", "***GE"}, {"Bad", "Bad"}, {"b bad", "b ***"}, {"xbadbad", "x******"},
      {"\xe4\xbd\xa0" "bad", "\xe4\xbd\xa0" "***"}, {"", ""},
  };
  for (const auto& c : single) EXPECT_EQ(util->filterString(c.in), c.out) << c.in;

  // Windows line ends, a word with its prefix, and a last line without a line end,
  // which is a word all the same.
  root.write("more.zip", zipForGameTest("more.txt", "badge\r\nba\r\n\xe5\x9d\x8f\r\nlast"));
  ASSERT_TRUE(util->loadFilterWords("more.zip", "x"));
  const struct {
    const char* in;
    const char* out;
  } more[] = {
      {"badges", "*****s"}, {"bax", "**x"}, {"last", "****"}, {"lastly", "****ly"}, {"\xe5\x9d\x8f!", "*!"},
  };
  for (const auto& c : more) EXPECT_EQ(util->filterString(c.in), c.out) << c.in;

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(util->filterString("ok\xff"), "");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("\xe6\x97\xa0\xe6\xb3\x95\xe8\xbf\x87\xe6\xbb\xa4"),
            std::string::npos);

  // A new object after a purge starts empty.
  KXEngineUtil::destroyInstance();
  EXPECT_EQ(KXEngineUtil::getInstance()->filterString("bad"), "bad");
}

TEST_F(EngineUtilTest, InvokeReportsReachTheOneHandlerAsTables) {
  LuaEngine* engine = LuaEngine::getInstance();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  lua_State* L = engine->getLuaStack()->luaState();
  ASSERT_EQ(luaL_dostring(L,
                          "function onInfo(t)\n"
                          "  seen = string.format('%s %d %d %s %s', tostring(t.isException), t.rmiIdentity,\n"
                          "    t.timeout, tostring(t.exceptionCode), tostring(t.exceptionString))\n"
                          "end"),
            0);
  lua_getglobal(L, "onInfo");
  const int handler = toluafix_store_function(L, lua_gettop(L), 0);
  lua_settop(L, 0);
  KXEngineUtil* util = KXEngineUtil::getInstance();
  auto seen = [&] {
    lua_getglobal(L, "seen");
    std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "nil";
    lua_settop(L, 0);
    return text;
  };
  util->reportInvokeInfo(7, 3000);  // no handler yet: dropped
  EXPECT_EQ(seen(), "nil");
  util->registerInvokeInfoHandler(handler);
  util->reportInvokeInfo(7, 3000);
  EXPECT_EQ(seen(), "false 7 3000 nil nil");
  util->reportInvokeException(8, 20003, "CTimeOutException", 10000);
  EXPECT_EQ(seen(), "true 8 10000 20003 CTimeOutException");
  // The handler id goes with the object.
  KXEngineUtil::destroyInstance();
  EXPECT_FALSE(engine->getLuaStack()->pushHandler(handler));
  lua_settop(L, 0);
}

TEST_F(EngineUtilTest, FileHelpersUseTheWritableFolderExceptForTheBinaryWrite) {
  EXPECT_TRUE(KXEngineUtil::writeWritableFile("notes.txt", "one"));
  EXPECT_EQ(engineUtilFileText(data.path() + "notes.txt"), "one");
  EXPECT_EQ(KXEngineUtil::readFileText("notes.txt"), "one");
  root.write("bundled.txt", "from the bundle");
  EXPECT_EQ(KXEngineUtil::readFileText("bundled.txt"), "from the bundle");
  EXPECT_EQ(KXEngineUtil::readFileText("nowhere.txt"), "");

  EXPECT_TRUE(KXEngineUtil::appendBinaryFile("log.bin", std::string("a\0", 2)));
  EXPECT_TRUE(KXEngineUtil::appendBinaryFile("log.bin", "b"));
  EXPECT_EQ(engineUtilFileText(data.path() + "log.bin"), std::string("a\0b", 3));
  EXPECT_FALSE(KXEngineUtil::appendBinaryFile("no/such/folder.bin", "x"));

  // A relative path is relative to the current directory, not the writable folder.
  char previous[PATH_MAX];
  ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(::chdir(scratch.path().c_str()), 0);
  const bool written = KXEngineUtil::writeBinaryFile("relative.bin", "xyz");
  ASSERT_EQ(::chdir(previous), 0);
  EXPECT_TRUE(written);
  EXPECT_EQ(engineUtilFileText(scratch.path() + "relative.bin"), "xyz");
  EXPECT_EQ(engineUtilFileText(data.path() + "relative.bin"), "");

  // A rename onto an existing file replaces it.
  EXPECT_TRUE(KXEngineUtil::renameFile(data.path() + "log.bin", data.path() + "notes.txt"));
  EXPECT_EQ(engineUtilFileText(data.path() + "notes.txt"), std::string("a\0b", 3));
}

}  // namespace

}  // namespace gx::test
