// LuaSocket from package.preload, and the registration guard on "_G".
#include <cstdlib>

#include "LuaFixture.h"
#include "scripting/EngineModules.h"
#include "scripting/LuaModuleHooks.h"

namespace gx::test {

using EngineModulesTest = LuaFixture;

namespace {
// Shared by the tests of this file, so a test that counts has to reset it first.
int registrations = 0;
int countingRegistrar(lua_State*) {
  ++registrations;
  return 1;
}
}  // namespace

TEST_F(EngineModulesTest, SocketLoadsFromPreloadWithoutFiles) {
  setenv("LUA_PATH", "", 1);
  // With both search paths empty, require can only find modules through package.preload.
  run("package.path = '' package.cpath = ''");
  EXPECT_EQ(register_engine_modules(L()), 1);
  EXPECT_EQ(lua_gettop(L()), 0);
  run("assert(type(package.preload['socket.http']) == 'function')");
  run("assert(type(package.preload['socket.core']) == 'function' and type(package.preload['mime.core']) == 'function')");
  run("local socket = require 'socket' assert(type(socket.gettime) == 'function')");
  run("local url = require 'socket.url' assert(url.parse('http://h:8/p').port == '8')");
  run("local mime = require 'mime' assert(mime.b64('abc') == 'YWJj')");
  unsetenv("LUA_PATH");
}

TEST_F(EngineModulesTest, ReplacedGlobalsRegisterNothing) {
  registrations = 0;
  setLuaEngineRegistrar(LuaEngineStep::UIModules, countingRegistrar);
  setLuaEngineRegistrar(LuaEngineStep::WebSocket, countingRegistrar);
  run("_G = 5");
  // A marker on the stack: both calls must leave the depth at 1, not clear what the caller had
  // there.
  lua_pushinteger(L(), 99);
  // The result is still 1 when the guard skips the work, so the return value does not show whether
  // anything was registered.
  EXPECT_EQ(register_network_modules(L()), 1);
  EXPECT_EQ(register_engine_modules(L()), 1);
  EXPECT_EQ(lua_gettop(L()), 1);
  lua_settop(L(), 0);
  EXPECT_EQ(registrations, 0);
  run("assert(package.preload['socket.http'] == nil)");
  // getfenv(0) returns the real global table, which assigning 5 to _G did not change.
  run("_G = getfenv(0)");
  register_engine_modules(L());
  // One call now runs both registrars once each.
  EXPECT_EQ(registrations, 2);
}

}  // namespace gx::test
