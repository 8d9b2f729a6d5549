#pragma once
// A Lua fixture with a director whose scheduler runs the frames that deliver
// network events to scripts. Subclasses install their registrars in
// installRegistrars; the network modules are registered after the state opens.
#include <chrono>
#include <string>
#include <thread>

#include "LuaFixture.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "scripting/EngineModules.h"

namespace gx::test {

class LuaNetworkFixture : public LuaFixture {
 protected:
  virtual void installRegistrars() = 0;
  void SetUp() override {
    installRegistrars();
    LuaFixture::SetUp();
    director = Director::getInstance();
    ASSERT_EQ(register_network_modules(L()), 1);
    lua_settop(L(), 0);
  }
  void TearDown() override {
    // Script objects go with the Lua state, before the director they post to.
    LuaFixture::TearDown();
    director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    director->release();
  }
  // Runs frames until the Lua condition holds; about ten seconds at most.
  bool until(const std::string& condition) {
    for (int i = 0; i < 2000; ++i) {
      run("until_result = (" + condition + ") and true or false");
      if (global("until_result") == "true") return true;
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  void frame() { director->getScheduler()->update(0.016f); }
  // Frames for a while, so late events would show.
  void settle(int ms = 300) {
    for (int waited = 0; waited < ms; waited += 5) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  Director* director = nullptr;
};

}  // namespace gx::test
