// Drawing-node shapes from tables of points, the two-number blend function and the
// batch node's sprites from scripts.
#include <string>
#include <utility>
#include <vector>

#include "ManualTestClassesSprite.h"
#include "scene/DrawNode.h"
#include "scene/SpriteBatchNode.h"
#include "scripting/manual/BlendFuncBindings.h"

namespace gx::test {
namespace {

// Exposes how many vertices each shape kind holds.
class CountingDrawNode : public DrawNode {
 public:
  // Reads a counter that DrawNode keeps for its own use, so a test can tell whether a script call
  // added vertices without rendering anything.
  int triangleVertices() const { return triangles_.count; }
  int pointVertices() const { return points_.count; }
  int lineVertices() const { return lines_.count; }
};

// Records that the generated one-table form was reached.
int drawingTestGeneratedBlendFunc(lua_State* L) {
  // Argument 1 is the sprite because the script calls this with a colon; the table of factors is
  // argument 2.
  auto* sprite = static_cast<Sprite*>(tolua_tousertype(L, 1, nullptr));
  lua_getfield(L, 2, "src");
  lua_getfield(L, 2, "dst");
  // src was pushed first, so it lies at -2 and dst at -1. Swapping the two getfield calls would
  // swap the factors.
  sprite->setBlendFunc(BlendFunc{static_cast<uint32_t>(lua_tonumber(L, -2)), static_cast<uint32_t>(lua_tonumber(L, -1))});
  // The returned text lets the script side tell this function from the two-number form, which
  // returns nothing.
  lua_pushstring(L, "generated");
  return 1;
}

// Gives each test a fresh node as the Lua global dn, while the C++ pointer reads back what the
// script drew. Vertex counts therefore start at zero in each test and add up within it.
class DrawingBindingsTest : public SpriteBindingsFixture {
 protected:
  void SetUp() override {
    SpriteBindingsFixture::SetUp();
    node = new CountingDrawNode();
    ASSERT_TRUE(node->init());
    // The node is pushed as a plain DrawNode under the class name the bindings look for; the
    // counting subclass is unknown to Lua.
    luaconv_push_object(L(), "gx.DrawNode", static_cast<DrawNode*>(node));
    lua_setglobal(L(), "dn");
  }
  void TearDown() override {
    // The slot is set without naming a Lua state, so a function left in it would still be there
    // for the next test.
    setLuaGeneratedBlendFunc(LuaBlendFuncClass::Sprite, nullptr);
    SpriteBindingsFixture::TearDown();  // the Lua state goes before the node
    // Gives back the reference that came with new in SetUp.
    node->release();
  }
  CountingDrawNode* node = nullptr;
};

TEST_F(DrawingBindingsTest, ShapesFromPointTables) {
  run("red = {r = 1, g = 0, b = 0, a = 1}\n"
      "tri = {{x = 0, y = 0}, {x = 4, y = 0}, {x = 0, y = 4}}\n");
  run("dn:drawSolidPoly(tri, 3, red)");
  EXPECT_EQ(node->triangleVertices(), 3);
  run("dn:drawPolygon(tri, 3, red, 0, red)");
  // Nothing clears the node between calls, so this is 3 from drawSolidPoly plus 3 from
  // drawPolygon. The border width of 0 adds no triangles.
  EXPECT_EQ(node->triangleVertices(), 6);
  run("dn:drawPoints(tri, 2, red)");
  // Kept as a baseline, since the number of vertices per point is not pinned here; the next call
  // only has to raise it.
  const int twoPoints = node->pointVertices();
  EXPECT_GT(twoPoints, 0);
  // The longer form takes an extra number between the count and the colour, and the binding tells
  // the forms apart by argument count.
  run("dn:drawPoints(tri, 3, 5, red)");
  EXPECT_GT(node->pointVertices(), twoPoints);
  run("dn:drawPoly(tri, 3, true, 'not a colour')");
  // A colour that is not a table must add no lines. This check has to come before the valid
  // drawPoly below, which makes the count positive.
  EXPECT_EQ(node->lineVertices(), 0);
  run("dn:drawPoly(tri, 3, true, red)\n"
      "dn:drawCatmullRom(tri, 4, red)\n"
      "dn:drawCardinalSpline(tri, 0.5, 4, red)\n");
  // One check covers the three line shapes together, so it shows that lines were added but not by
  // which call.
  EXPECT_GT(node->lineVertices(), 0);

  struct Case {
    const char* script;
    const char* message;
  };
  // The expected texts are matched to the letter, including a trailing space or newline that
  // differs between bindings. A count of 0 is reported through the argument count message, which
  // is why drawPolygon can say 5 while expecting 5. The calls written with a dot leave out the
  // node, so the table or nil lands in the self position.
  const Case cases[] = {
      {"dn:drawPolygon(tri, 0, red, 0, red)",
       "gx.DrawNode:drawPolygon has wrong number of arguments: 5, was expecting 5\n"},
      {"dn:drawPolygon(tri, 3, red)", "gx.DrawNode:drawPolygon has wrong number of arguments: 3, was expecting 5\n"},
      {"dn.drawPolygon(tri, 3, red, 0, red)", "invalid 'self' in function 'tolua_gx_DrawNode_drawPolygon'\n"},
      {"dn:drawSolidPoly(tri, 0, red)",
       "gx.DrawNode:drawSolidPoly has wrong number of arguments: 3, was expecting 3 \n"},
      {"dn:drawPoly(tri, 3, red)", "gx.DrawNode:drawPoly has wrong number of arguments: 3, was expecting 4 \n"},
      {"dn:drawPoints(tri)", "gx.DrawNode:drawPoints has wrong number of arguments: 1, was expecting 3 \n"},
      {"dn.drawPoly(nil, tri, 3, true, red)", "invalid 'self' in function 'lua_gx_DrawNode_drawPoly'"},
      {"dn:drawCatmullRom(tri, 4)", "gx.DrawNode:drawCatmullRom has wrong number of arguments: 2, was expecting 3 \n"},
      // Points that are not a table at all: the binding's own error, not Lua's index error.
      {"dn:drawPolygon(nil, 3, red, 0, red)", "invalid arguments in function 'tolua_gx_DrawNode_drawPolygon'"},
      {"dn:drawSolidPoly('tri', 3, red)", "invalid arguments in function 'lua_gx_DrawNode_drawSolidPoly'"},
      {"dn:drawPoly(nil, 3, true, red)", "invalid arguments in function 'lua_gx_DrawNode_drawPoly'"},
      {"dn:drawPoints(7, 3, 5, red)", "invalid arguments in function 'lua_gx_DrawNode_drawPoints'"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.script);
    // Only the end of the error is compared, and a mismatch prints the script with the full error,
    // so the failing row can be found.
    EXPECT_TRUE(endsWithBindingError(error, c.message)) << c.script << " -> " << error;
  }
}

// A count larger than the points of its table is the script's mistake: an error names
// both numbers and nothing is drawn. A count far beyond the table costs nothing up
// front: the points are read one by one up to the first missing one.
TEST_F(DrawingBindingsTest, ACountPastThePointsIsAnErrorNamingBoth) {
  run("red = {r = 1, g = 0, b = 0, a = 1}\n"
      "tri = {{x = 0, y = 0}, {x = 4, y = 0}, {x = 0, y = 4}}\n");
  // The second number in each message is how many points were read before the first missing one.
  // For the table with a hole, index 1 is read, index 2 is nil and reading stops, so 1 is reported
  // although index 3 holds a point. 4294967295 is the largest unsigned 32-bit value, so a buffer
  // sized from the count before reading would be enormous.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"dn:drawSolidPoly({{x = 0, y = 0}, {x = 1, y = 1}}, 3, red)",
       "gx.DrawNode:drawSolidPoly: the point count 3 is larger than the 2 points given"},
      {"dn:drawPolygon(tri, 4, red, 1, red)",
       "gx.DrawNode:drawPolygon: the point count 4 is larger than the 3 points given"},
      {"dn:drawPolygon({}, 1, red, 0, red)",
       "gx.DrawNode:drawPolygon: the point count 1 is larger than the 0 points given"},
      {"dn:drawSolidPoly(tri, 4294967295, red)",
       "gx.DrawNode:drawSolidPoly: the point count 4294967295 is larger than the 3 points given"},
      {"dn:drawPolygon(tri, 4294967295, red, 0, red)",
       "gx.DrawNode:drawPolygon: the point count 4294967295 is larger than the 3 points given"},
      {"dn:drawPoly(tri, 4294967295, true, red)",
       "gx.DrawNode:drawPoly: the point count 4294967295 is larger than the 3 points given"},
      // A hole ends the points given.
      {"dn:drawPoints({{x = 0, y = 0}, nil, {x = 1, y = 1}}, 3, red)",
       "gx.DrawNode:drawPoints: the point count 3 is larger than the 1 points given"},
  };
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    EXPECT_TRUE(endsWithText(error, c.second)) << c.first << " -> " << error;
  }
  // The node is new for this test and the calls so far have all failed, so zero shows that no
  // shape was partly drawn before its error was raised.
  EXPECT_EQ(node->triangleVertices(), 0);
  EXPECT_EQ(node->lineVertices(), 0);
  EXPECT_EQ(node->pointVertices(), 0);
  // The count the table holds, or fewer, draws as before.
  run("dn:drawSolidPoly({{x = 0, y = 0}, {x = 4, y = 0}, {x = 0, y = 4}, {x = 9, y = 9}}, 3, red)");
  // Three vertices make one triangle, so the fourth point in the table was left out.
  EXPECT_EQ(node->triangleVertices(), 3);
}

TEST_F(DrawingBindingsTest, BothBlendFuncFormsSetTheSameFactors) {
  // select with '#' counts returned values, so it tells no result at all from a returned nil. The
  // two-number form has to give 0.
  run("s = gx.Sprite:create()\n"
      "twoResult = select('#', s:setBlendFunc(770, 771))\n");
  Sprite* sprite = spriteGlobal("s");
  // Stops the test here if the script made no sprite, because the lines below go through the
  // pointer.
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(global("twoResult"), "0");
  EXPECT_EQ(sprite->getBlendFunc().src, 770u);
  EXPECT_EQ(sprite->getBlendFunc().dst, 771u);

  // With the generated form's slot empty, other counts are a count error.
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::Sprite, nullptr);
  // A single table is one argument, and with no generated function to hand it to, the binding
  // reports the count instead.
  EXPECT_TRUE(endsWithBindingError(runError("s:setBlendFunc({src = 1, dst = 0})"),
                                   "gx.Sprite:setBlendFunc has wrong number of arguments: 1, was expecting 2\n"));
  // Puts other factors in place first; otherwise 770 and 771 left by the two-number call would
  // satisfy the checks below even if the table form did nothing.
  sprite->setBlendFunc(BlendFunc{1, 0});
  // The sprite s already exists at this point, so the binding has to look in the slot when it is
  // called, not when the object is made.
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::Sprite, drawingTestGeneratedBlendFunc);
  run("tableResult = s:setBlendFunc({src = 770, dst = 771})");
  // Shows that the generated function's return value reaches the script, not only that its factors
  // were set.
  EXPECT_EQ(global("tableResult"), "generated");
  EXPECT_EQ(sprite->getBlendFunc().src, 770u);
  EXPECT_EQ(sprite->getBlendFunc().dst, 771u);

  // The same function serves the drawing node, and the factors are stored as given: 0x0303 is 771.
  run("dn:setBlendFunc(1, 0x0303)");
  EXPECT_EQ(node->getBlendFunc().src, 1u);
  EXPECT_EQ(node->getBlendFunc().dst, 0x0303u);
  // The dot call puts nil in the self position. The function named in the error carries no class
  // name, as it is shared between classes.
  EXPECT_TRUE(endsWithBindingError(runError("dn.setBlendFunc(nil, 1, 2)"),
                                   "invalid 'self' in function 'tolua_gx_setBlendFunc'"));
}

// The batch node's sprites come back in an array, each retained once for the script
// (which releases them itself).
TEST_F(DrawingBindingsTest, DescendantsAreRetainedOnce) {
  const std::string png = writePng("batch.png", 4, 4, true);
  SpriteBatchNode* batch = SpriteBatchNode::create(png);
  ASSERT_NE(batch, nullptr);
  // Paired with the release at the end, so the batch stays valid while the script and the checks
  // use it.
  batch->retain();
  Sprite* sprites[3];
  // The loop variable is a reference to the array slot; a plain pointer copy would leave the array
  // unset.
  for (Sprite*& sprite : sprites) {
    sprite = Sprite::create(png);
    ASSERT_NE(sprite, nullptr);
    batch->addChild(sprite);
  }
  // Taken after addChild, so the batch's own reference is already counted. One sprite's count
  // serves for all three because they are set up alike.
  const int before = static_cast<int>(sprites[0]->getReferenceCount());
  luaconv_push_object(L(), "gx.SpriteBatchNode", batch);
  lua_setglobal(L(), "batch");
  run("list = batch:getDescendants()\n"
      "n = #list\n"
      "first = list[1] ~= nil and list[3] ~= nil\n");
  EXPECT_EQ(global("n"), "3");
  EXPECT_EQ(global("first"), "true");
  // Exactly one more than before: none extra would leave the script without a reference of its
  // own, and two would leave one over after the release below.
  for (Sprite* sprite : sprites) EXPECT_EQ(static_cast<int>(sprite->getReferenceCount()), before + 1);
  EXPECT_TRUE(endsWithBindingError(runError("batch:getDescendants(1)"),
                                   "gx.SpriteBatchNode:getDescendants has wrong number of arguments: 1, was expecting 0 \n"));
  // Gives back the reference that getDescendants took for the script, as the script here does not
  // do it.
  for (Sprite* sprite : sprites) sprite->release();
  batch->release();
}

}  // namespace
}  // namespace gx::test
