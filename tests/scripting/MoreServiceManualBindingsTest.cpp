// The console's waits, sends and script commands, the user-defaults singleton and
// the application's platform queries, driven from scripts.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "LuaFixture.h"
#include "ManualTestClassesActions.h"
#include "base/Console.h"
#include "base/ScriptEngineManager.h"
#include "platform/Application.h"
#include "platform/UserDefault.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/manual/MoreServiceManualBindings.h"

namespace gx::test {
namespace {

class MoreServiceBindingsTest : public LuaFixture {
 protected:
  void SetUp() override {
    LuaFixture::SetUp();
    static const MinimalGxClass kClasses[] = {{"Console", "Ref"}, {"UserDefault", ""}, {"Application", ""}};
    registerMinimalGxClasses(L(), kClasses, 3);
    addMoreServiceManualBindings(L());
    console = new Console();
    luaconv_push_object(L(), "gx.Console", console);
    lua_setglobal(L(), "console");
  }
  void TearDown() override {
    ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(console);
    console->release();
    LuaFixture::TearDown();
  }

  Console* console = nullptr;
};

TEST_F(MoreServiceBindingsTest, SendWritesNothingToADescriptorThatIsNotAConnectedClient) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  run("console:send(" + std::to_string(pair[0]) + ", 'secret')");
  char buffer[16];
  EXPECT_EQ(recv(pair[1], buffer, sizeof buffer, MSG_DONTWAIT), -1);
  EXPECT_EQ(errno, EAGAIN);
  const int closed = pair[0];
  close(pair[0]);
  run("console:send(" + std::to_string(closed) + ", 'secret')");
  EXPECT_FALSE(console->sendToClient(closed, "x", 1));
  close(pair[1]);
}

TEST_F(MoreServiceBindingsTest, WaitReturnsAtOnceForZeroOrNegativeSeconds) {
  run("console:wait(0) console:wait(-3) done = true");
  EXPECT_EQ(global("done"), "true");
}

TEST_F(MoreServiceBindingsTest, AddCommandKeepsItsHandlerUnderANewTypeAndReturnsSelf) {
  run("same = console:addCommand({name = 'hello'}, function(fd, args) end) == console\n"
      "second = console:addCommand({name = 'bye', help = 'h'}, function(fd, args) end) == console\n"
      "bad = console:addCommand(5, function() end) == console\n");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("second"), "true");
  EXPECT_EQ(global("bad"), "true");
  auto* handlers = ScriptHandlerMgr::getInstance();
  EXPECT_NE(handlers->findHandler(console, 10000), 0);
  EXPECT_NE(handlers->findHandler(console, 10001), 0);
  EXPECT_EQ(handlers->findHandler(console, 10002), 0);  // a table that does not read stores nothing
}

TEST_F(MoreServiceBindingsTest, WrongCountsAndDestroyedObjectsRaiseTheirTexts) {
  const struct {
    const char* code;
    const char* message;
  } cases[] = {
      {"console:wait()", "gx.Console:wait has wrong number of arguments: 0, was expecting 1"},
      {"console:send(1)", "gx.Console:send has wrong number of arguments: 1, was expecting 2"},
      {"console:addCommand({})",
       "gx.Console:addCommand has wrong number of arguments: 1, was expecting 2"},
      {"gx.UserDefault:getInstance(1)", "gx.UserDefault:getInstance has wrong number of arguments: 1, was expecting 0\n"},
      {"gx.Console.wait(nil, 1)", "invalid 'cobj' in function 'lua_gx_Console_wait'"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(runError(c.code).find(c.message), std::string::npos) << c.code << " -> " << runError(c.code);
  }
}

TEST_F(MoreServiceBindingsTest, UserDefaultIsTheSingleton) {
  run("u = gx.UserDefault:getInstance()");
  lua_getglobal(L(), "u");
  EXPECT_EQ(*static_cast<void**>(lua_touserdata(L(), -1)), UserDefault::getInstance());
  lua_pop(L(), 1);
  UserDefault::destroyInstance();
}

}  // namespace
}  // namespace gx::test
