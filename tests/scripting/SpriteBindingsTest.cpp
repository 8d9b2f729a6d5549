// Sprite creators, polygon info objects and the sprite effect setters from scripts.
#include <string>

#include "ManualTestClassesSprite.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"

namespace gx::test {
namespace {

using SpriteBindingsTest = SpriteBindingsFixture;

// The three creator forms run first because s0, left as a global, is the self of most setter rows
// in the table further down.
TEST_F(SpriteBindingsTest, CreateFormsAndErrors) {
  const std::string png = writePng("red.png", 8, 4, true);
  run("s0 = gx.Sprite:create()\n"
      "s1 = gx.Sprite:create('" + png + "')\n"
      "s2 = gx.Sprite:create('" + png + "', {x = 0, y = 0, width = 2, height = 3})\n");
  EXPECT_NE(global("s0"), "nil");
  // ASSERT rather than EXPECT, since the next line dereferences the pointer.
  ASSERT_NE(spriteGlobal("s1"), nullptr);
  EXPECT_EQ(spriteGlobal("s1")->getContentSize().width, 8);
  ASSERT_NE(spriteGlobal("s2"), nullptr);
  // The 3 comes from the rectangle passed to create; the picture itself is 4 high.
  EXPECT_EQ(spriteGlobal("s2")->getContentSize().height, 3);

  // A script that must fail, paired with the text its error must carry. The texts hold the
  // bindings' exact spacing, so a closing newline, or a newline and a space, is part of what is
  // compared.
  struct Case {
    const char* script;
    const char* message;
  };
  // The counts leave out self: create({}) is called with the class table and one argument and
  // reports 1. A right count with a wrong type also ends in the count message, which is why
  // create('a', 5) reads "2, was expecting 2". The row s0.setEffectWhiteRate(0.5) uses a dot, so
  // 0.5 lands in the self slot and the error names 'cobj' instead of an argument.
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
  for (const Case& c : cases) {
    // All rows share one Lua state. EXPECT lets the remaining rows run after a mismatch, and the
    // script is printed to tell which row it was.
    const std::string error = runError(c.script);
    EXPECT_TRUE(endsWithBindingError(error, c.message)) << c.script << " -> " << error;
  }
}

// The chained call in the script works only if setEffectWhiteRate hands back the sprite; the two
// comparisons with s check the same for the outline and HSB setters.
TEST_F(SpriteBindingsTest, EffectSettersReachTheEffectPartAndReturnTheSprite) {
  run("s = gx.Sprite:create()\n"
      "same = s:setEffectOutLine(3, {r = 10, g = 20, b = 30}, 0.5) == s\n"
      "s:setEffectWhiteRate(0.25):setEffectEnable(true, 4)\n"
      "hsb = s:setHSB(0, 0, 0) == s\n");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("hsb"), "true");
  Sprite* sprite = spriteGlobal("s");
  ASSERT_NE(sprite, nullptr);
  // The outline call's 3 is read back as the size and its 0.5 as the intensity, so swapped
  // arguments would show here.
  EXPECT_FLOAT_EQ(sprite->getEffectSize(), 3.0f);
  EXPECT_FLOAT_EQ(sprite->getEffectIntensity(), 0.5f);
  EXPECT_TRUE(sprite->isEffectEnabled(4));
}

// Writing a value of the wrong type to a field raises no error but stores a default: rect = 5
// leaves a rectangle of 0 x 0, and filename = {} leaves an empty string. The file name is copied
// to a global, and both sprite calls are made, before those writes, so they see the polygon info
// as it was generated.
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
  // Reading a field of the collected object gives nil, but writing one raises an error about self.
  EXPECT_TRUE(endsWithBindingError(runError("p.filename = 'x'"),
                                   "invalid 'self' in function 'lua_gx_set_PolygonInfo_filename'\n"));
  // Drops the last reference, so the garbage collector itself now meets the userdata that was
  // cleared by hand. Lua runs a finaliser in one cycle and frees the memory in a later one, hence
  // two passes.
  run("p = nil collectgarbage() collectgarbage()");
}

// Every method of these families refuses an object of another class at slot 1, as it
// refuses a destroyed one, instead of using a plain node's memory as its own class's.
TEST_F(SpriteBindingsTest, MethodsRefuseSelfOfAnotherClass) {
  const std::string png = writePng("poly.png", 8, 8, true);
  // A live node under its proper type, so a refusal can only be due to its class, not to a nil or
  // destroyed self.
  luaconv_push_object(L(), "gx.Node", Node::create());
  lua_setglobal(L(), "n");
  // Well-formed arguments for the rows below: with these in place, self is the one thing left to
  // object to.
  run("red = {r = 1, g = 0, b = 0, a = 1}\n"
      "tri = {{x = 0, y = 0}, {x = 4, y = 0}, {x = 0, y = 4}}\n"
      "p = gx.AutoPolygon:generatePolygon('" + png + "')\n");
  struct Case {
    const char* script;
    const char* message;
  };
  // Methods are taken from the class table with a dot so that n can be passed as self; a colon
  // would pass the class table. The last row fetches the setter of rect from the metatable's
  // '.set' table, because an assignment p.rect = ... would hand it p and not n.
  const Case cases[] = {
      {"gx.Sprite.setEffectOutLine(n, 1, {r = 1, g = 2, b = 3}, 2)",
       "invalid 'cobj' in function 'lua_gx_Sprite_setEffectOutLine'"},
      {"gx.Sprite.setHSB(n, 1, 2, 3)", "invalid 'cobj' in function 'lua_gx_Sprite_lua_gx_Sprite_setHSB'"},
      {"gx.Sprite.setEffectWhiteRate(n, 1)", "invalid 'cobj' in function 'lua_gx_Sprite_setEffectWhiteRate'"},
      {"gx.Sprite.setPolygonInfo(n, p)", "invalid 'cobj' in function 'lua_gx_Sprite_setPolygonInfo'"},
      {"gx.Sprite.setBlendFunc(n, 1, 0)", "invalid 'self' in function 'tolua_gx_setBlendFunc'"},
      {"gx.DrawNode.drawSolidPoly(n, tri, 3, red)", "invalid 'self' in function 'lua_gx_DrawNode_drawSolidPoly'"},
      {"gx.DrawNode.drawPolygon(n, tri, 3, red, 1, red)",
       "invalid 'self' in function 'tolua_gx_DrawNode_drawPolygon'\n"},
      {"gx.DrawNode.drawCatmullRom(n, tri, 4, red)", "invalid 'self' in function 'lua_gx_DrawNode_drawCatmullRom'"},
      {"gx.SpriteBatchNode.getDescendants(n)", "invalid 'cobj' in function 'tolua_gx_SpriteBatchNode_getDescendants'"},
      {"gx.GLProgram.getProgram(n)", "invalid 'self' in function 'tolua_gx_GLProgram_getProgram'\n"},
      {"gx.GLProgram.setUniformLocationWith2iv(n, 1, {1, 2}, 1)",
       "invalid 'cobj' in function 'lua_gx_GLProgram_setUniformLocationWith2iv'"},
      {"gx.GLProgramState.setVertexAttribPointer(n, 'a', 4, 0x1406, false, 0, 0)",
       "invalid 'cobj' in function 'lua_gx_GLProgramState_setVertexAttribPointer'"},
      {"gx.Texture2D.setTexParameters(n, 1, 2, 3, 4)",
       "invalid 'self' in function 'tolua_gx_Texture2D_setTexParameters'\n"},
      {"gx.TextureCache.addImageAsync(n, 'x.png', print)",
       "invalid 'self' in function 'lua_gx_TextureCache_addImageAsync'\n"},
      {"rawget(getmetatable(p), '.set').rect(n, {x = 0, y = 0, width = 1, height = 1})",
       "invalid 'self' in function 'lua_gx_set_PolygonInfo_rect'\n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.script);
    EXPECT_TRUE(endsWithBindingError(error, c.message)) << c.script << " -> " << error;
  }
}

}  // namespace
}  // namespace gx::test

namespace gx::test {

// With the generated classes registered, "setBlendFunc" of the sprite and the batch
// node takes two numbers (hand-written, no result) or one table (generated, self).
TEST_F(SpriteBindingsTest, BlendFuncFormsOverTheGeneratedClasses) {
  const std::string png = writePng("blend.png", 4, 4, true);
  // For each node, the two-number form must return nothing (select counts 0) and leave 1, 771. The
  // blend is then moved to 770, 1, so that the 1, 771 read at the end can only come from the table
  // form. Each turn adds "0 1 771 true 1 771;".
  run("png = '" + png + "'\n"
      "for _, node in ipairs({gx.Sprite:create(png), gx.SpriteBatchNode:create(png)}) do\n"
      "  local two = select('#', node:setBlendFunc(1, 771))\n"
      "  local a = node:getBlendFunc()\n"
      "  node:setBlendFunc(770, 1)\n"
      "  local same = node:setBlendFunc({src = 1, dst = 771}) == node\n"
      "  local b = node:getBlendFunc()\n"
      "  blends = (blends or '') .. two .. ' ' .. a.src .. ' ' .. a.dst .. ' ' .. tostring(same) .. ' ' ..\n"
      "    b.src .. ' ' .. b.dst .. ';'\n"
      "end\n");
  EXPECT_EQ(global("blends"), "0 1 771 true 1 771;0 1 771 true 1 771;");
  // Neither 0 nor 3 arguments fit a form, and the error speaks for the table form: it expects 1,
  // not 2.
  EXPECT_TRUE(endsWithBindingError(runError("gx.Sprite:create(png):setBlendFunc()"),
                                   "gx.Sprite:setBlendFunc has wrong number of arguments: 0, was expecting 1 \n"));
  EXPECT_TRUE(endsWithBindingError(runError("gx.SpriteBatchNode:create(png):setBlendFunc(1, 2, 3)"),
                                   "gx.SpriteBatchNode:setBlendFunc has wrong number of arguments: 3, was expecting 1 \n"));
  // The width of 2 shows that the rectangle form was used, as the picture is 4 wide.
  run("creator = tostring(gx.Sprite.create ~= nil) .. ' ' .. tolua.type(gx.Sprite:create(png)) .. ' ' ..\n"
      "  gx.Sprite:create(png, {x = 0, y = 0, width = 2, height = 2}):getTextureRect().width");
  EXPECT_EQ(global("creator"), "true gx.Sprite 2") << "the hand-written creator, every form";
}

}  // namespace gx::test
