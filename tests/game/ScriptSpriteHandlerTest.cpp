// The sprite's update-end handler from Lua, on a real GL context: a sprite waiting
// for its image calls the Lua function once, with no arguments, when the image
// arrives; the generated unRegisterUpdateEndHandle drops it.
#include <gtest/gtest.h>

#include <string>

#include "GameLuaSupport.h"
#include "UtilManualBindings.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/MissingResourceReporter.h"
#include "base/ScriptEngineManager.h"
#include "scene/Sprite.h"
#include "scene/SpriteTestSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/auto/gx/gx_bindings.h"

namespace gx::test {

namespace {

// Answers 4 x 4 for whatever image is asked about, the size of the PNGs the tests write later, and
// ignores download requests. An image thus arrives when a test says so and at no other time.
class SpriteHandlerSizes : public MissingResourceReporter {
 public:
  void toDownloadRes(const std::string&) override {}
  std::string getDefaultLoadingImage() override { return std::string(); }
  Size getImageSize(const std::string&) override { return Size(4, 4); }
};

class ScriptSpriteHandlerTest : public SpriteTest {
 protected:
  // The reporter is installed before a test creates its sprite, as it is asked about images that
  // are not there.
  void SetUp() override {
    SpriteTest::SetUp();
    MissingResourceReporter::set(&sizes);
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_core_module(L);
    register_qd_util_manual(L);
  }
  // The sprite is null when a test failed before retaining one, hence the check. The test's
  // reference is given back while the script engine still exists.
  void TearDown() override {
    if (sprite) sprite->release();
    sprite = nullptr;
    ScriptEngineManager::destroyInstance();
    ScriptHandlerMgr::destroyInstance();
    LuaTypeNames::instance().clear();
    SpriteTest::TearDown();
  }

  // Plays the arrival of an image. The user data is a mutable char pointer, so the name is copied
  // into a local string, which stays alive because dispatchEvent runs the listeners before it
  // returns. The name has to be the one the sprite was created with.
  void arrive(const char* name) {
    EventCustom event("missing_resource_get");
    std::string copy(name);
    event.setUserData(&copy[0]);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
  }

  SpriteHandlerSizes sizes;
  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
  Sprite* sprite = nullptr;
};

TEST_F(ScriptSpriteHandlerTest, TheLatestFunctionIsCalledOnceWithoutArgumentsWhenTheImageArrives) {
  sprite = Sprite::create("late.png");
  ASSERT_NE(sprite, nullptr);
  sprite->retain();
  // Makes sure that the sprite really is waiting; had the file been found, the handler would have
  // nothing to wait for.
  ASSERT_TRUE(sprite->getTexture()->isDefaultTexture());
  luaconv_push_object(L, "gx.Sprite", sprite);
  lua_setglobal(L, "sprite");
  // The functions take varargs and count them with select, which would notice even a nil argument.
  runLuaForGameTest(L,
                    "calls = ''\n"
                    "sprite:registerUpdateEndHandle(function(...) calls = calls .. 'first ' end)\n"
                    "sprite:registerUpdateEndHandle(function(...) calls = calls .. 'second:' .. select('#', ...) .. ' ' end)\n"
                    "sprite:registerUpdateEndHandle()\n");  // wrong count: ignored
  const auto* entries = ScriptHandlerMgr::getInstance()->entriesOf(sprite);
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries->size(), 1u) << "the replaced function's record went with it";
  writePNG("late.png", 4, 4, {0, 255, 0, 255});
  arrive("late.png");
  // The second arrival must not call the function again, so "second:0 " appears once in the
  // result.
  arrive("late.png");
  EXPECT_EQ(evalLuaForGameTest(L, "calls"), "second:0 ");
  EXPECT_FALSE(sprite->getTexture()->isDefaultTexture());
  // pcall returns false and then the message, and select(2, ...) keeps the message.
  EXPECT_EQ(evalLuaForGameTest(L, "select(2, pcall(gx.Sprite.registerUpdateEndHandle, 1, print))"),
            "invalid 'cobj' in function 'lua_qd_util_Sprite_registerUpdateEndHandle'");
}

TEST_F(ScriptSpriteHandlerTest, UnregisteredFunctionIsNotCalledWhenTheImageArrives) {
  sprite = Sprite::create("late2.png");
  ASSERT_NE(sprite, nullptr);
  sprite->retain();
  luaconv_push_object(L, "gx.Sprite", sprite);
  lua_setglobal(L, "sprite");
  // Unregistering returns the sprite, so calls can be chained, and doing it again with nothing
  // registered behaves the same.
  runLuaForGameTest(L,
                    "calls = 0\n"
                    "sprite:registerUpdateEndHandle(function() calls = calls + 1 end)\n"
                    "same = sprite:unRegisterUpdateEndHandle() == sprite\n"
                    "again = sprite:unRegisterUpdateEndHandle() == sprite\n");
  writePNG("late2.png", 4, 4, {0, 255, 0, 255});
  arrive("late2.png");
  EXPECT_EQ(evalLuaForGameTest(L, "tostring(same) .. ' ' .. tostring(again) .. ' ' .. calls"), "true true 0");
  // The new texture proves that the arrival reached the sprite, so the count of 0 comes from the
  // dropped handler and not from a lost event.
  EXPECT_FALSE(sprite->getTexture()->isDefaultTexture());
}

}  // namespace

}  // namespace gx::test
