// Module "gx" as scripts see it after the engine starts: the generated core classes.
#include <memory>
#include <string>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/ScriptFileSource.h"

namespace gx::test {
namespace {

const char* const kCoreClassesWithTables[] = {"Ref", "Console", "Touch", "Event", "EventTouch", "EventKeyboard",
                                              "Component"};

class CoreModuleTest : public LuaFixture {
 protected:
  void SetUp() override {
    auto files = std::make_unique<DirectoryScriptFileSource>();
    files->setSearchPaths({dir.path()});
    setScriptFileSource(std::move(files));
    installLuaCoreModule();
    engine = LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
  }

  // Wraps every function of the named class tables so the script's calls are
  // recorded; returns the names the script never called.
  std::string uncalledAfter(const std::string& scriptFile, const char* const* classes, size_t count) {
    std::string list;
    for (size_t i = 0; i < count; ++i) list += std::string("\"") + classes[i] + "\",";
    run("coreCalled = {}\n"
        "for _, cls in ipairs({" + list + "}) do\n"
        "  local t = gx[cls]\n"
        "  local names = {}\n"
        "  for k, v in pairs(t) do if type(v) == 'function' and k:sub(1, 2) ~= '__' then names[#names + 1] = k end end\n"
        "  for _, k in ipairs(names) do\n"
        "    local f, key = t[k], cls .. ':' .. k\n"
        "    coreCalled[key] = false\n"
        "    rawset(t, k, function(...) coreCalled[key] = true return f(...) end)\n"
        "  end\n"
        "end\n");
    run("dofile('" + std::string(GX_SCRIPTING_TEST_DIR) + "/lua/" + scriptFile + "')");
    run("local n = 0 for _ in pairs(coreCalled) do n = n + 1 end assert(n >= 40, 'no class functions found')\n"
        "local missing = {}\n"
        "for k, called in pairs(coreCalled) do if not called then missing[#missing + 1] = k end end\n"
        "table.sort(missing)\n"
        "coreUncalled = table.concat(missing, ' ')\n");
    return global("coreUncalled");
  }
};

TEST_F(CoreModuleTest, StartUpRegistersTheCoreClassesAndKeepsAnEarlierModuleTable) {
  for (const char* name : kCoreClassesWithTables) {
    run(std::string("assert(type(gx.") + name + ") == 'table', '" + name + "')");
  }
  run("glNodeType = type(gx.GLNode)");
  EXPECT_EQ(global("glNodeType"), "nil");
  // A second start-up on a state whose "gx" already holds fields reuses the table.
  run("gx.keptField = 42\nlocal f = gx.Ref\n");
  lua_State* l = L();
  lua_pushvalue(l, LUA_GLOBALSINDEX);
  luaCoreRegistrar(LuaCoreStep::CoreModule)(l);
  lua_pop(l, 1);
  run("kept = gx.keptField; touchNew = type(gx.Touch.new)");
  EXPECT_EQ(global("kept"), "42");
  EXPECT_EQ(global("touchNew"), "function");
}

TEST_F(CoreModuleTest, BaseObjectsScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("base_objects.lua", kCoreClassesWithTables, sizeof kCoreClassesWithTables / sizeof *kCoreClassesWithTables),
            "");
}

TEST_F(CoreModuleTest, BaseObjectsErrorTexts) {
  struct Case {
    const char* code;
    const char* error;
  };
  const Case cases[] = {
      {"gx.Touch:new():setTouchInfo(1, 10)", "gx.Touch:setTouchInfo has wrong number of arguments: 2, was expecting 3 \n"},
      {"gx.Touch:new():setTouchInfo(1, 'a', 2)",
       "gx.Touch:setTouchInfo has wrong number of arguments: 3, was expecting 3 \n"},
      {"gx.Touch.getId(nil)", "invalid 'cobj' in function 'lua_gx_Touch_getID'"},
      {"gx.Touch:new():getId(1)", "gx.Touch:getID has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.EventKeyboard:new(10)", "gx.EventKeyboard:EventKeyboard has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.Event:new('x')", "invalid arguments in function 'lua_gx_Event_constructor'"},
      {"gx.Touch:new(1)", "gx.Touch:Touch has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Component.create()", "gx.Component:create has wrong number of arguments: -1, was expecting 0\n "},
      {"gx.Console.listenOnTCP(gx.Console, 1)", "invalid 'cobj' in function 'lua_gx_Console_listenOnTCP'"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
}

TEST_F(CoreModuleTest, ReleaseToZeroLeavesANullObject) {
  run("t = gx.Touch:new() t:retain()");
  PoolManager::getInstance()->getCurrentPool()->clear();
  run("t:release()");
  EXPECT_NE(runError("t:getId()").find("invalid 'cobj' in function 'lua_gx_Touch_getID'"), std::string::npos);
}

}  // namespace
}  // namespace gx::test
