// Module "gx" as scripts see it: the scene lights and the Lua component, generated
// only, on a headless GL context.
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "scripting/CoreModule.h"

namespace gx::test {
namespace {

const char* const kLightClasses[] = {"BaseLight", "DirectionLight", "PointLight", "SpotLight", "AmbientLight"};
const char* const kComponentClasses[] = {"ComponentLua"};

class LightsModuleTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    if (HasFatalFailure()) return;
    const std::string path = dir.write("counter.lua", "return { tag = 'counter' }\n");
    lua_pushstring(L(), path.c_str());
    lua_setglobal(L(), "componentPath");
  }
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWith(error, c.second)) << c.first << " -> " << error;
    }
  }
  static bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(LightsModuleTest, LightScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("lights.lua", kLightClasses, 5), "");
}

// "new" comes before any create here: the component makes its registry table itself.
TEST_F(LightsModuleTest, ComponentScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("component_lua.lua", kComponentClasses, 1), "");
}

TEST_F(LightsModuleTest, ErrorTexts) {
  run("c = {r = 1, g = 2, b = 3} v = {x = 0, y = 0, z = 1}\n");
  expectErrors({
      {"gx.SpotLight:create(v, v, c, 1, 2)", "gx.SpotLight:create has wrong number of arguments: 5, was expecting 6\n "},
      {"gx.DirectionLight:create(v, 5)", "invalid arguments in function 'lua_gx_DirectionLight_create'"},
      {"gx.ComponentLua:new({})", "invalid arguments in function 'lua_gx_ComponentLua_constructor'"},
      {"gx.ComponentLua:new()", "gx.ComponentLua:ComponentLua has wrong number of arguments: 0, was expecting 1 \n"},
  });
}

}  // namespace
}  // namespace gx::test
