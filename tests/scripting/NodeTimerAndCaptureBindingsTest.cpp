// Script handlers that the engine calls later: a node's per-frame update handler
// and the handler of a screen capture, driven through the director's frames.
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "GLTestSupport.h"
#include "LuaFixture.h"
#include "ManualTestClassesActions.h"
#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "scene/Node.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/manual/ManualRegistration.h"
#include "scripting/manual/NodeBindings.h"
#include "support/LuaStoredFunctions.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

class NodeUpdateHandlerTest : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    static const MinimalGxClass kNodeClass[] = {{"Node", "Ref"}};
    registerMinimalGxClasses(L(), kNodeClass, 1);
    addNodeManualBindings(L());
    node = Node::create();
    node->retain();
    node->onEnter();  // a running node's update is not paused
    luaconv_push_object(L(), "gx.Node", node);
    lua_setglobal(L(), "node");
  }
  void TearDown() override {
    node->onExit();
    node->release();
    LuaFixture::TearDown();
  }

  testing::DirectorScope directorScope;
  Node* node = nullptr;
};

TEST_F(NodeUpdateHandlerTest, UpdateHandlerGetsEachFramesDeltaUntilUnscheduled) {
  Scheduler* scheduler = directorScope.director->getScheduler();
  const int before = luaStoredFunctionCount(L());
  run("ticks = {}\n"
      "node:scheduleUpdateWithPriorityLua(function(dt) ticks[#ticks + 1] = dt end, 0)\n");
  scheduler->update(0.25f);
  scheduler->update(0.5f);
  run("node:unscheduleUpdate()");
  scheduler->update(0.125f);
  scheduler->update(0.125f);
  run("r = table.concat(ticks, ',')");
  EXPECT_EQ(global("r"), "0.25,0.5");
  EXPECT_EQ(luaStoredFunctionCount(L()), before);  // the handler's id is forgotten

  // A priority that is not a number schedules nothing and keeps nothing.
  run("node:scheduleUpdateWithPriorityLua(function(dt) ticks[#ticks + 1] = dt end, 'soon')");
  scheduler->update(0.125f);
  run("r = table.concat(ticks, ',')");
  EXPECT_EQ(global("r"), "0.25,0.5");
  EXPECT_EQ(luaStoredFunctionCount(L()), before);
}

TEST_F(NodeUpdateHandlerTest, ASecondScheduleReplacesTheFirstHandler) {
  Scheduler* scheduler = directorScope.director->getScheduler();
  run("calls = ''\n"
      "node:scheduleUpdateWithPriorityLua(function(dt) calls = calls .. 'f' end, 0)\n"
      "node:scheduleUpdateWithPriorityLua(function(dt) calls = calls .. 'g' end, 1)\n");
  scheduler->update(0.25f);
  scheduler->update(0.25f);
  EXPECT_EQ(global("calls"), "gg");
}

class CaptureScreenHandlerTest : public LuaGLPixelTest {
 protected:
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    register_cc_utils(L());
    view->setFrameSize(16, 16);
  }
  void TearDown() override {
    AsyncTaskPool::destroyInstance();  // the file was saved on its worker
    LuaGLPixelTest::TearDown();
    FileUtils::destroyInstance();  // the capture resolved its path through them
  }
};

TEST_F(CaptureScreenHandlerTest, HandlerGetsTheSavedFileOnceAndIsForgotten) {
  const std::string path = dir.path() + "/shot.png";
  const int before = luaStoredFunctionCount(L());
  run("calls, result = 0, ''\n"
      "gx.utils:captureScreen(function(ok, file) calls = calls + 1 result = tostring(ok) .. ' ' .. file end, '" +
      path + "')\n");
  // The file is written on a worker; its handler comes with a later frame.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (global("calls") == "0" && std::chrono::steady_clock::now() < deadline) {
    director->mainLoop(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (int i = 0; i < 3; ++i) director->mainLoop(1.0f / 60);
  EXPECT_EQ(global("calls"), "1");
  EXPECT_EQ(global("result"), "true " + path);
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(luaStoredFunctionCount(L()), before);
}

}  // namespace
}  // namespace gx::test
