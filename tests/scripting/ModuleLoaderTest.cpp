// require through the engine's file source.
#include "LuaFixture.h"
#include "platform/FileUtils.h"
#include "scripting/ScriptFileSource.h"

namespace gx::test {

using ModuleLoaderTest = LuaFixture;

TEST_F(ModuleLoaderTest, DottedNamesBecomePaths) {
  dir.write("config.lua", "return 'config'");
  dir.write("ui/main/view.lua", "return 'view'");
  // With both paths empty the stock searchers have nowhere to look, so a module that is found came
  // through the engine's own source.
  run("package.path = '' package.cpath = ''");
  run("assert(require('config') == 'config') assert(require('ui.main.view') == 'view')");
}

TEST_F(ModuleLoaderTest, EmptyFileCountsAsMissing) {
  dir.write("empty.lua", "");
  run("package.path = '' package.cpath = ''");
  // The file exists but has no bytes, and require must report it just like the absent one below.
  std::string error = runError("require 'empty'");
  EXPECT_NE(error.find("module 'empty' not found"), std::string::npos) << error;
  EXPECT_NE(runError("require 'absent'").find("module 'absent' not found"), std::string::npos);
}

TEST_F(ModuleLoaderTest, SyntaxErrorCarriesTheCompilerMessage) {
  dir.write("bad/mod.lua", "local x = = 1");
  std::string error = runError("require 'bad.mod'");
  EXPECT_NE(error.find("[loader_gx] error loading module bad.mod from file bad/mod.lua :\n\t[string \"bad/mod.lua\"]:1:"),
            std::string::npos)
      << error;
  // A failed load must not leave its message or chunk behind on the stack.
  EXPECT_EQ(lua_gettop(L()), 0);
  // Calls the searcher directly, since require would refuse nil before reaching it.
  EXPECT_NE(runError("package.loaders[2](nil)").find("bad argument"), std::string::npos);
}

}  // namespace gx::test

namespace gx::test {

TEST_F(ModuleLoaderTest, DefaultSourceReadsThroughFileUtils) {
  setScriptFileSource(nullptr);  // back to the engine's file utilities
  FileUtils::getInstance()->addSearchPath(dir.path());
  dir.write("fu/mod.lua", "return 'through file utils'");
  run("assert(require('fu.mod') == 'through file utils')");
  // Drops the instance together with the search path added above, so later tests do not look in
  // this test's directory.
  FileUtils::destroyInstance();
}

}  // namespace gx::test
