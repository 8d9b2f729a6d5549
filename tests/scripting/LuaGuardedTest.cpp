// The boundary around bindings: a C++ exception becomes a Lua error, and anything
// else unwinding (LuaJIT raises its errors as foreign exceptions) passes untouched.
#include <unwind.h>

#include <cstring>
#include <exception>

#include "LuaFixture.h"
#include "scripting/LuaBindingSupport.h"

namespace gx::test {
namespace {

// A foreign exception with bytes that are not zero just before its unwind header,
// where the C++ runtime keeps the type of one of its own exceptions: a guard that
// read a type there would take it for a C++ exception and raise a Lua error instead.
struct GuardedForeignException {
  unsigned char before[256];
  _Unwind_Exception header;
};
GuardedForeignException guardedForeign;

int guardedRaiseForeign(lua_State*) {
  std::memset(guardedForeign.before, 0x5a, sizeof guardedForeign.before);
  std::memset(&guardedForeign.header, 0, sizeof guardedForeign.header);
  guardedForeign.header.exception_class = 0x54455354464f524eULL;  // not a C++ class
  _Unwind_RaiseException(&guardedForeign.header);
  return 0;
}

int guardedThrowInt(lua_State*) { throw 7; }

using LuaGuardedTest = LuaFixture;

TEST_F(LuaGuardedTest, AForeignExceptionPassesAndAnyCppExceptionBecomesALuaError) {
  lua_State* l = L();
  const int top = lua_gettop(l);
  bool foreignCaught = false;
  try {
    luaGuarded<guardedRaiseForeign>(l);
  } catch (...) {
    foreignCaught = !std::current_exception();
  }
  EXPECT_TRUE(foreignCaught);
  EXPECT_EQ(lua_gettop(l), top) << "a Lua error was raised in its place: " << lua_tostring(l, -1);
  lua_settop(l, top);

  lua_pushcfunction(l, luaGuarded<guardedThrowInt>);
  lua_setglobal(l, "throwsInt");
  EXPECT_EQ(runError("throwsInt()"), "[string \"throwsInt()\"]:1: C++ exception: unknown exception");
}

}  // namespace
}  // namespace gx::test
