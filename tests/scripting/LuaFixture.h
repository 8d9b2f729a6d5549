#pragma once
// A fresh Lua engine installed as the script engine, a temp folder as the script
// file source, and a tiny "gx" module with test classes standing in for the
// generated core bindings.
#include <gtest/gtest.h>

#include <string>

#include "base/Ref.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "support/TempDir.h"

namespace gx::test {

// Stands in for engine classes: counts its destructions.
class Thing : public Ref {
 public:
  static int destroyed;
  Thing() = default;
  ~Thing() override { ++destroyed; }
  int value = 0;
};
class DerivedThing : public Thing {};
class UnregisteredThing : public Thing {};

// Registers "gx.Ref", "gx.Thing" (base gx.Ref) and "gx.DerivedThing" (base
// gx.Thing) with a method "getValue" on gx.Thing that raises the null-object error.
int registerTestClasses(lua_State* L);

// Whether `text` ends with `tail` (a Lua error carries its position first).
bool endsWithText(const std::string& text, const std::string& tail);

// Whether a binding's error `error` ends with its fixed text `fixed`: last, or followed
// only by what did not fit (": argument #N (to ...) expected ..., got ..." or "self (to
// ...) ..."). Error-text tables check the fixed texts scripts match with this; the
// detail is checked where it is the subject.
bool endsWithBindingError(const std::string& error, const std::string& fixed);

class LuaFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  lua_State* L() const { return engine->getLuaStack()->luaState(); }
  LuaStack* stack() const { return engine->getLuaStack(); }
  // Runs Lua text; fails the test on a compile or run error.
  void run(const std::string& code);
  // Runs Lua text and returns its error message ("" on success).
  std::string runError(const std::string& code);
  // A global's value as text (tostring).
  std::string global(const char* name);
  // Wraps every function of the named class tables of the module so their calls are
  // recorded, runs tests/scripting/lua/<scriptFile>, and returns the names the script
  // never called (sorted, blank-separated).
  std::string uncalledAfter(const std::string& scriptFile, const char* const* classes, size_t count,
                            const std::string& module = "gx");
  // The core-module step of the engine made in SetUp: the test classes here; fixtures
  // of the generated module install that instead.
  virtual void installCoreModule();

  TempDir dir;
  LuaEngine* engine = nullptr;
};

}  // namespace gx::test
