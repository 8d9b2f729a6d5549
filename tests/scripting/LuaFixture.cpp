/*
 * Builds a fresh Lua engine with a small class hierarchy for each test and takes it all down
 * again. SetUp() installs the script source and the class registrar before the engine is created,
 * and TearDown() clears these shared settings so that nothing carries over. Tests run Lua text
 * through run() or runError(), which leave the stack as they found it, and read results back from
 * global variables. uncalledAfter() builds on the same helpers to list class functions that a
 * script never called.
 */
#include "LuaFixture.h"

#include <regex>

#include "base/AutoreleasePool.h"
#include "base/EventCustom.h"
#include "base/Touch.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"

namespace gx::test {

// The length is compared first; otherwise the unsigned subtraction would wrap when tail is longer
// than text.
bool endsWithText(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Accepts an error that ends with the fixed text, alone or followed by one detail such as ":
// argument #1 (to 'f') expected gx.Thing, got nil". Anything else after the text, a line break
// included, makes it fail. The last occurrence of the text counts.
bool endsWithBindingError(const std::string& error, const std::string& fixed) {
  const size_t at = error.rfind(fixed);
  if (at == std::string::npos) return false;
  const std::string rest = error.substr(at + fixed.size());
  if (rest.empty()) return true;
  static const std::regex detail(R"(^(: )?(argument #[0-9]+|self) \(to [^ ]+\) expected [^\n]+, got [^\n]+$)");
  return std::regex_match(rest, detail);
}

// SetUp() resets this, so each test counts from zero.
int Thing::destroyed = 0;

namespace {

int thingGetValue(lua_State* L) {
  // The cast does not check the type, so what reaches it must already be a Thing; only a null
  // result is handled, by raising a Lua error.
  auto* self = static_cast<Thing*>(luaToUserType(L, 1, nullptr));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Thing_getValue");
  lua_pushinteger(L, self->value);
  return 1;
}

}  // namespace

// Each type name is declared with tolua_usertype before tolua_cclass uses it, and each class
// follows its base. Every tolua_beginmodule needs its tolua_endmodule, or later classes would land
// in the wrong table.
int registerTestClasses(lua_State* L) {
  tolua_open(L);
  tolua_usertype(L, "gx.Ref");
  tolua_usertype(L, "gx.Thing");
  tolua_usertype(L, "gx.DerivedThing");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  tolua_cclass(L, "Ref", "gx.Ref", "", nullptr);
  tolua_cclass(L, "Thing", "gx.Thing", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Thing");
  tolua_function(L, "getValue", luaGuarded<thingGetValue>);
  tolua_endmodule(L);
  tolua_cclass(L, "DerivedThing", "gx.DerivedThing", "gx.Thing", nullptr);
  tolua_usertype(L, "gx.Touch");
  tolua_usertype(L, "gx.Event");
  tolua_usertype(L, "gx.EventCustom");
  tolua_cclass(L, "Touch", "gx.Touch", "gx.Ref", nullptr);
  tolua_cclass(L, "Event", "gx.Event", "gx.Ref", nullptr);
  tolua_cclass(L, "EventCustom", "gx.EventCustom", "gx.Event", nullptr);
  tolua_endmodule(L);
  tolua_endmodule(L);
  // These entries link C++ run-time types to Lua names, so an object pushed through a base pointer
  // gets its real type. TearDown() empties the map, so they are added again with each
  // registration.
  LuaTypeNames::instance().add<Ref>("Ref", "gx.Ref");
  LuaTypeNames::instance().add<Thing>("Thing", "gx.Thing");
  LuaTypeNames::instance().add<DerivedThing>("DerivedThing", "gx.DerivedThing");
  LuaTypeNames::instance().add<Touch>("Touch", "gx.Touch");
  LuaTypeNames::instance().add<EventCustom>("EventCustom", "gx.EventCustom");
  return 1;
}

// The file source and the registrar are set before the first getInstance() call, so the engine
// finds them when it is created.
void LuaFixture::SetUp() {
  Thing::destroyed = 0;
  auto files = std::make_unique<DirectoryScriptFileSource>();
  files->setSearchPaths({dir.path()});
  setScriptFileSource(std::move(files));
  installCoreModule();
  engine = LuaEngine::getInstance();
  ASSERT_NE(engine, nullptr);
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
}

void LuaFixture::installCoreModule() { setLuaCoreRegistrar(LuaCoreStep::CoreModule, registerTestClasses); }

// The pool goes first, so autoreleased objects are released while the script engine still exists.
// The registrars and the name map are cleared last, once the engine has been let go.
void LuaFixture::TearDown() {
  PoolManager::destroyInstance();
  ScriptEngineManager::destroyInstance();
  ScriptHandlerMgr::destroyInstance();
  clearLuaRegistrars();
  setScriptFileSource(nullptr);
  LuaTypeNames::instance().clear();
}

// A failed ASSERT returns only from this function, so the calling test continues after an
// unexpected Lua error.
void LuaFixture::run(const std::string& code) {
  std::string error = runError(code);
  ASSERT_EQ(error, "") << code;
}

std::string LuaFixture::runError(const std::string& code) {
  lua_State* l = L();
  const int top = lua_gettop(l);
  std::string error;
  // If loading fails, the chunk is not called. Either failure leaves one error value on the stack,
  // which the code below reads.
  if (luaL_loadstring(l, code.c_str()) != 0 || lua_pcall(l, 0, 0, 0) != 0) {
    // An error value that is neither string nor number, such as a table, gives null here.
    const char* message = lua_tostring(l, -1);
    error = message ? message : "(non-string error)";
  }
  lua_settop(l, top);
  return error;
}

std::string LuaFixture::global(const char* name) {
  lua_State* l = L();
  // Going through Lua's tostring gives every type a text, so an unset global reads as "nil" and a
  // boolean as "true" or "false".
  lua_getglobal(l, "tostring");
  lua_getglobal(l, name);
  lua_call(l, 1, 1);
  // Copied before the pop, because Lua guarantees the characters only while the string is on the
  // stack.
  std::string value = lua_tostring(l, -1);
  lua_pop(l, 1);
  return value;
}

std::string LuaFixture::uncalledAfter(const std::string& scriptFile, const char* const* classes, size_t count,
                                      const std::string& module) {
  std::string list;
  for (size_t i = 0; i < count; ++i) list += std::string("\"") + classes[i] + "\",";
  // Each class function is replaced by a wrapper that notes the call and passes it on. Names are
  // collected before anything is replaced, and rawset avoids a __newindex handler on the class
  // table. Names starting with "__" or "." are internal and left out.
  run("coreCalled = {}\n"
      "for _, cls in ipairs({" + list + "}) do\n"
      "  local t = " + module + "[cls]\n"
      "  local names = {}\n"
      "  for k, v in pairs(t) do if type(v) == 'function' and k:sub(1, 2) ~= '__' and k:sub(1, 1) ~= '.' then names[#names + 1] = k end end\n"
      "  for _, k in ipairs(names) do\n"
      "    local f, key = t[k], cls .. ':' .. k\n"
      "    coreCalled[key] = false\n"
      "    rawset(t, k, function(...) coreCalled[key] = true return f(...) end)\n"
      "  end\n"
      "end\n");
  run("dofile('" + std::string(GX_SCRIPTING_TEST_DIR) + "/lua/" + scriptFile + "')");
  // The count check keeps a wrong class list from looking like full coverage. Sorting makes the
  // result stable, since pairs() has no fixed order; an empty string means that every function was
  // called.
  run("local n = 0 for _ in pairs(coreCalled) do n = n + 1 end assert(n > 0, 'no class functions found')\n"
      "local missing = {}\n"
      "for k, called in pairs(coreCalled) do if not called then missing[#missing + 1] = k end end\n"
      "table.sort(missing)\n"
      "coreUncalled = table.concat(missing, ' ')\n");
  return global("coreUncalled");
}

}  // namespace gx::test
