// Sprite creators, polygon info objects and the sprite effect setters from scripts.
#include <string>

#include "ManualTestClassesSprite.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"

namespace gx::test {
namespace {

using SpriteBindingsTest = SpriteBindingsFixture;

TEST_F(SpriteBindingsTest, CreateFormsAndErrors) {
  const std::string png = writePng("red.png", 8, 4, true);
  run("s0 = gx.Sprite:create()\n"
      "s1 = gx.Sprite:create('" + png + "')\n"
      "s2 = gx.Sprite:create('" + png + "', {x = 0, y = 0, width = 2, height = 3})\n");
  EXPECT_NE(global("s0"), "nil");
  ASSERT_NE(spriteGlobal("s1"), nullptr);
  EXPECT_EQ(spriteGlobal("s1")->getContentSize().width, 8);
  ASSERT_NE(spriteGlobal("s2"), nullptr);
  EXPECT_EQ(spriteGlobal("s2")->getContentSize().height, 3);

  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"gx.Sprite:create({})", "gx.Sprite:create has wrong number of arguments: 1, was expecting 2"},
      {"gx.Sprite:create('a', 5)", "gx.Sprite:create has wrong number of arguments: 2, was expecting 2"},
      {"gx.Sprite:create('a', {}, 1)", "gx.Sprite:create has wrong number of arguments: 3, was expecting 2"},
      {"s0:setEffectOutLine(1, 5, 2)", "invalid arguments in function 'lua_gx_Sprite_setEffectOutLine'"},
      {"s0:setEffectOutGlow(1, {r = 1, g = 2, b = 3})",
       "gx.Sprite:setEffectOutGlow has wrong number of arguments: 2, was expecting 3 \n"},
      {"s0:setHSB(1, 2)", "gx.Sprite:lua_gx_Sprite_setHSB has wrong number of arguments: 2, was expecting 3 \n"},
      {"s0:setEffectBur('x')", "invalid arguments in function 'lua_gx_Sprite_lua_gx_Sprite_setEffectBur'"},
      {"s0:setPolygonInfo(nil)", "invalid arguments in function 'lua_gx_Sprite_setPolygonInfo'"},
      {"s0.setEffectWhiteRate(0.5)", "invalid 'cobj' in function 'lua_gx_Sprite_setEffectWhiteRate'"},
      {"gx.AutoPolygon:generatePolygon()",
       "gx.AutoPolygon:generatePolygon has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.AutoPolygon:generatePolygon('a', 7)", "invalid arguments in function 'lua_gx_AutoPolygon_generatePolygon'"},
  };
  for (const Case& c : cases) EXPECT_TRUE(endsWith(runError(c.script), c.message)) << c.script << runError(c.script);
}

TEST_F(SpriteBindingsTest, EffectSettersReachTheEffectPartAndReturnTheSprite) {
  run("s = gx.Sprite:create()\n"
      "same = s:setEffectOutLine(3, {r = 10, g = 20, b = 30}, 0.5) == s\n"
      "s:setEffectWhiteRate(0.25):setEffectEnable(true, 4)\n"
      "hsb = s:setHSB(0, 0, 0) == s\n");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("hsb"), "true");
  Sprite* sprite = spriteGlobal("s");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->getEffectSize(), 3.0f);
  EXPECT_FLOAT_EQ(sprite->getEffectIntensity(), 0.5f);
  EXPECT_TRUE(sprite->isEffectEnabled(4));
}

TEST_F(SpriteBindingsTest, GeneratedPolygonDefaultsFieldsAndCollection) {
  const std::string png = writePng("solid.png", 8, 8, true);
  run("p = gx.AutoPolygon:generatePolygon('" + png + "')\n"
      "r = p.rect\n"
      "file = p.filename\n"
      "verts = p ~= nil\n"
      "s = gx.Sprite:create(p)\n"
      "ok = s:initWithPolygon(p)\n"
      "p.rect = 5\n"
      "zero = p.rect.width == 0 and p.rect.height == 0\n"
      "p.filename = {}\n"
      "empty = p.filename\n");
  EXPECT_EQ(global("verts"), "true");
  EXPECT_EQ(global("file"), png);
  ASSERT_NE(spriteGlobal("s"), nullptr);
  EXPECT_EQ(spriteGlobal("s")->getContentSize().width, 8);
  EXPECT_EQ(global("ok"), "true");
  EXPECT_EQ(global("zero"), "true");
  EXPECT_EQ(global("empty"), "");
  // Collected once: the collector clears the userdata, so running it again, or the
  // collector of the state afterwards, frees nothing twice; fields then read nil.
  run("local collect = getmetatable(p)['.collector']\n"
      "collect(p) collect(p)\n"
      "after = p.filename\n");
  EXPECT_EQ(global("after"), "nil");
  EXPECT_TRUE(endsWith(runError("p.filename = 'x'"), "invalid 'self' in function 'lua_gx_set_PolygonInfo_filename'\n"));
  run("p = nil collectgarbage() collectgarbage()");
}

}  // namespace
}  // namespace gx::test
