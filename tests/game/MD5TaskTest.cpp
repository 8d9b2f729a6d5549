// File digests on a worker thread, delivered to a Lua handler on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "CryptoUtils.h"
#include "GameFixture.h"
#include "MD5Task.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/LegacyArray.h"
#include "base/LegacyValues.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"
#include "support/LuaStoredFunctions.h"

namespace gx::test {

namespace {

class MD5TaskTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
  }

  // A handler that appends "n:d1,d2,..." for each call to the global `md5Calls`.
  int recordingHandler(const char* name) {
    const std::string chunk = std::string("return function(t) md5Calls = (md5Calls or '') .. '") + name +
                              ":' .. table.concat(t.data, ',') .. '|' end";
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0);
    const int id = toluafix_store_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return id;
  }

  std::string calls() {
    lua_getglobal(L, "md5Calls");
    std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_settop(L, 0);
    return value;
  }

  // Frames until `task` has delivered (it holds one retain of its own until then).
  void pumpUntilDelivered(MD5Task* task, unsigned baseCount) {
    for (int i = 0; i < 2000 && task->getReferenceCount() > baseCount; ++i) {
      Director::getInstance()->mainLoop();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(task->getReferenceCount(), baseCount);
  }

  __Array* pathsOf(std::initializer_list<std::string> items) {
    __Array* array = __Array::create();
    for (const std::string& item : items) array->addObject(__String::create(item));
    return array;
  }

  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
};

TEST_F(MD5TaskTest, DeliversOneDigestPerPathInOrderWithEmptyForAMissingFile) {
  const std::string first = data.write("one.txt", "abc");
  const std::string third = data.write("three.txt", "xyz");
  MD5Task* task = MD5Task::create();
  task->retain();
  task->fileMD5Asyn(pathsOf({first, data.path() + "/gone.txt", third}), recordingHandler("h1"));
  pumpUntilDelivered(task, 1);
  EXPECT_EQ(calls(), "h1:" + KXFileMD5(first) + ",," + KXFileMD5(third) + "|");
  EXPECT_EQ(KXFileMD5(first), "900150983cd24fb0d6963f7d28e17f72");

  // An empty array is answered with no digests on the next frame; its handler
  // replaces the old one, which is forgotten.
  const int before = task->handler;
  const int functions = luaStoredFunctionCount(L);
  task->fileMD5Asyn(__Array::create(), recordingHandler("h2"));
  EXPECT_EQ(luaStoredFunctionCount(L), functions);
  EXPECT_EQ(calls(), "h1:" + KXFileMD5(first) + ",," + KXFileMD5(third) + "|");
  Director::getInstance()->mainLoop();
  EXPECT_EQ(task->getReferenceCount(), 1u);
  EXPECT_EQ(calls(), "h1:" + KXFileMD5(first) + ",," + KXFileMD5(third) + "|h2:|");
  EXPECT_FALSE(luaFunctionStored(L, before));
  task->fileMD5Asyn(nullptr, 0);  // nobody to answer
  pumpUntilDelivered(task, 1);
  EXPECT_EQ(luaStoredFunctionCount(L), functions - 1);
  task->release();
}

TEST_F(MD5TaskTest, ATaskDroppedByTheScriptStillDeliversAndRequestsWhileRunningWaitTheirTurn) {
  const std::string path = data.write("big.bin", std::string(1 << 20, 'b'));
  const int functions = luaStoredFunctionCount(L);
  MD5Task* task = MD5Task::create();  // only the autorelease pool holds it
  task->fileMD5Asyn(pathsOf({path}), recordingHandler("first"));
  task->fileMD5Asyn(pathsOf({data.path() + "/other", path}), recordingHandler("second"));
  task->fileMD5Asyn(__Array::create(), recordingHandler("third"));
  const std::string all = "first:" + KXFileMD5(path) + "|second:," + KXFileMD5(path) + "|third:|";
  for (int i = 0; i < 2000 && calls() != all; ++i) {
    Director::getInstance()->mainLoop();  // the pool drops its hold on the first frame
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(calls(), all);
  // The task went with its last delivery, and every handler with it.
  EXPECT_EQ(luaStoredFunctionCount(L), functions);
}

TEST_F(MD5TaskTest, ADeliveryDroppedUnrunLetsTheTaskAndItsHandlerGo) {
  const int functions = luaStoredFunctionCount(L);
  MD5Task* task = MD5Task::create();
  task->fileMD5Asyn(__Array::create(), recordingHandler("dropped"));
  PoolManager::getInstance()->getCurrentPool()->clear();  // the request holds it alone
  EXPECT_EQ(luaStoredFunctionCount(L), functions + 1);
  Director::getInstance()->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();  // a reset
  EXPECT_EQ(luaStoredFunctionCount(L), functions);
  Director::getInstance()->mainLoop();
  EXPECT_EQ(calls(), "");
}

}  // namespace

}  // namespace gx::test
