#pragma once
// Module "gx" as the engine starts it, and the per-table check that a script calls
// every registered name.
#include <memory>
#include <string>

#include "LuaFixture.h"
#include "base/ScriptEngineManager.h"
#include "scripting/CoreModule.h"
#include "scripting/ScriptFileSource.h"

namespace gx::test {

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
  std::string uncalledAfter(const std::string& scriptFile, const char* const* classes, size_t count,
                            const std::string& module = "gx") {
    std::string list;
    for (size_t i = 0; i < count; ++i) list += std::string("\"") + classes[i] + "\",";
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
    run("local n = 0 for _ in pairs(coreCalled) do n = n + 1 end assert(n > 0, 'no class functions found')\n"
        "local missing = {}\n"
        "for k, called in pairs(coreCalled) do if not called then missing[#missing + 1] = k end end\n"
        "table.sort(missing)\n"
        "coreUncalled = table.concat(missing, ' ')\n");
    return global("coreUncalled");
  }
};

}  // namespace gx::test
