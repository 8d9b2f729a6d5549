// Module "gx" as scripts see it: the scene lights, the 3D motion streak and the Lua
// component, generated only, on a headless GL context.
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "renderer/Image.h"
#include "scripting/CoreModule.h"

namespace gx::test {
namespace {

// The length of each list is passed by hand to uncalledAfter, so adding a class here means raising
// the number in its test too.
const char* const kLightClasses[] = {"BaseLight", "DirectionLight", "PointLight", "SpotLight", "AmbientLight"};
const char* const kComponentClasses[] = {"ComponentLua"};
const char* const kStreakClasses[] = {"MotionStreak3D"};

class LightsModuleTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  // The base goes first because the Lua state and the directory are used below. The scripts find
  // their two input files through the globals componentPath and pngPath.
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A failed ASSERT in the base only returns from the base's SetUp, so the failure has to be
    // checked here before going on.
    if (HasFatalFailure()) return;
    const std::string path = dir.write("counter.lua", "return { tag = 'counter' }\n");
    lua_pushstring(L(), path.c_str());
    lua_setglobal(L(), "componentPath");
    // 4 x 4 pixels of four bytes each, 64 bytes in all, every one at 255.
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    auto* image = new Image();
    const std::string png = dir.path() + "tile.png";
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false) &&
                image->saveToFile(png, false));
    image->release();
    lua_pushstring(L(), png.c_str());
    lua_setglobal(L(), "pngPath");
  }
  // Runs every pair even after a mismatch, and prints the script with its error so that the
  // failing case can be told.
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }
};

TEST_F(LightsModuleTest, LightScriptCallsEveryRegisteredName) {
  // An empty string means that the script left no registered name of the five classes uncalled.
  EXPECT_EQ(uncalledAfter("lights.lua", kLightClasses, 5), "");
}

TEST_F(LightsModuleTest, StreakScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("streak3d.lua", kStreakClasses, 1), "");
}

// "new" comes before any create here: the component makes its registry table itself.
TEST_F(LightsModuleTest, ComponentScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("component_lua.lua", kComponentClasses, 1), "");
}

TEST_F(LightsModuleTest, ErrorTexts) {
  run("c = {r = 1, g = 2, b = 3} v = {x = 0, y = 0, z = 1}\n");
  // The texts are pinned as they are, down to the differing ends " \n" and "\n ".
  // MotionStreak3D:create reports "5, was expecting 5" when the count fits but the last argument,
  // here {}, does not.
  expectErrors({
      {"gx.SpotLight:create(v, v, c, 1, 2)", "gx.SpotLight:create has wrong number of arguments: 5, was expecting 6\n "},
      {"gx.DirectionLight:create(v, 5)", "invalid arguments in function 'lua_gx_DirectionLight_create'"},
      {"gx.MotionStreak3D:create(0.5, 1, 10, c, {})",
       "gx.MotionStreak3D:create has wrong number of arguments: 5, was expecting 5"},
      {"gx.MotionStreak3D:create(0.5, 1, 10, c)",
       "gx.MotionStreak3D:create has wrong number of arguments: 4, was expecting 5"},
      {"gx.MotionStreak3D:new():initWithFade(0.5, 1, 10, c)",
       "gx.MotionStreak3D:initWithFade has wrong number of arguments: 4, was expecting 5 \n"},
      {"gx.ComponentLua:new({})", "invalid arguments in function 'lua_gx_ComponentLua_constructor'"},
      {"gx.ComponentLua:new()", "gx.ComponentLua:ComponentLua has wrong number of arguments: 0, was expecting 1 \n"},
  });
}

}  // namespace
}  // namespace gx::test
