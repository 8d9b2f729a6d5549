// "gx.GLNode" and the argument handling of "gx.DrawPrimitives" (no GL needed).
#include <gtest/gtest.h>

#include <string>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Mat4.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/GLNode.h"

namespace gx::test {
namespace {

// Drives a GLNode made by a script from both sides: Lua registers a draw handler, C++ fetches the
// node with nodeOf and calls onDraw itself, and Lua asserts check what the handler received. The
// remaining tests run bad calls through runError and compare the message. For gx.DrawPrimitives
// they cover calls that are refused and calls that return quietly, so no drawing is needed.
class GLNodeTest : public LuaFixture {
 protected:
  // The same order as in the gl table tests: the bindings are installed without a state, then the
  // base SetUp runs.
  void SetUp() override {
    installGLNodeBindings();
    LuaFixture::SetUp();
  }
  // The pointer is borrowed and its type unchecked, so it must not be used after the pool that
  // keeps the node alive has been cleared.
  GLNode* nodeOf(const char* global) {
    lua_getglobal(L(), global);
    auto* node = static_cast<GLNode*>(luaToUserType(L(), -1, nullptr));
    lua_pop(L(), 1);
    return node;
  }
};

// The first handler must be replaced and not kept beside the second, which the script checks
// through first staying nil.
TEST_F(GLNodeTest, DrawHandlerGetsTheMatrixAndFlags) {
  run("node = gx.GLNode:create() calls = 0 "
      "node:registerScriptDrawHandler(function() first = true end) "
      "node:registerScriptDrawHandler(function(m, flags) calls = calls + 1 matrix = m got_flags = flags end)");
  GLNode* node = nodeOf("node");
  ASSERT_NE(node, nullptr);
  // A plain translation makes the expected matrix easy to tell. It is stored by columns, so x and
  // y are elements 12 and 13 counted from 0, which Lua sees as matrix[13] = 30 and matrix[14] =
  // 40.
  node->setPosition(Vec2(30, 40));
  node->onDraw(node->getNodeToParentTransform(), 6);
  run("assert(first == nil and calls == 1 and got_flags == 6)");
  // Counting with pairs instead of # also catches extra keys outside the array part.
  run("local n = 0 for k, v in pairs(matrix) do n = n + 1 assert(type(v) == 'number') end assert(n == 16)");
  run("assert(matrix[13] == 30 and matrix[14] == 40 and matrix[15] == 0 and matrix[16] == 1)");
  run("assert(matrix[1] == 1 and matrix[6] == 1 and matrix[11] == 1)");

  run("node:unregisterScriptDrawHandler()");
  node->onDraw(Mat4(), 0);  // no handler: nothing is called
  run("assert(calls == 1)");
}

// An empty table fails the type test for the program, while nil passes that test and is stopped
// later as an invalid program, so the two rows expect different messages.
TEST_F(GLNodeTest, ArgumentErrorsAndDestroyedNodes) {
  struct Case {
    const char* code;
    const char* error;
  } cases[] = {
      {"gx.GLNode.create()", "error in function 'create'."},
      {"gx.GLNode:create(1)", "error in function 'create'."},
      {"gx.GLNode:create():registerScriptDrawHandler(nil)", "error in function 'registerScriptDrawHandler'."},
      {"gx.GLNode:create():registerScriptDrawHandler(1)", "error in function 'registerScriptDrawHandler'."},
      {"gx.GLNode:create():unregisterScriptDrawHandler(1)", "error in function 'unregisterScriptDrawHandler'."},
      {"gx.GLNode:create():setShaderProgram({})", "error in function 'setShaderProgram'."},
      {"gx.GLNode:create():setShaderProgram(nil)", "invalid 'program' in function 'setShaderProgram'"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }

  // The type name is registered so that a userdata of that type can be pushed without a real
  // program. The address of an int will do, because the call must fail on self before the program
  // is used.
  tolua_usertype(L(), "gx.GLProgram");
  int dummy = 0;
  ASSERT_TRUE(luaPushUserType(L(), &dummy, "gx.GLProgram"));
  lua_setglobal(L(), "program");
  // The test takes no reference of its own, so clearing the pool is enough to destroy the node.
  run("node = gx.GLNode:create()");
  PoolManager::getInstance()->getCurrentPool()->clear();  // the node dies; Lua keeps its userdata
  EXPECT_NE(runError("node:setShaderProgram(program)").find("invalid 'self' in function 'setShaderProgram'"),
            std::string::npos);
}

// The point count is checked against the table: asking for 3 of 2 points is an error, and so is an
// entry that is no point. A count of 0 draws nothing and raises nothing. The two spline functions
// return quietly on a bad entry.
TEST_F(GLNodeTest, DrawPrimitivesRefuseBadArgumentsBeforeDrawing) {
  struct Case {
    const char* code;
    const char* error;  // "" when nothing may be raised (and nothing drawn)
  } cases[] = {
      {"gx.DrawPrimitives.drawPoints({{x = 1, y = 2}, {x = 3, y = 4}}, 0)", ""},
      {"gx.DrawPrimitives.drawPoints({{x = 1, y = 2}, {x = 3, y = 4}}, 3)", "error in function 'drawPoints'."},
      {"gx.DrawPrimitives.drawPoints({{x = 1, y = 2}, 5}, 2)", "error in function 'drawPoints'."},
      {"gx.DrawPrimitives.drawPoints({}, 'x')", "error in function 'drawPoints'."},
      {"gx.DrawPrimitives.drawPoly({{x = 1, y = 2}}, 1, 5)", "error in function 'gxDrawPoly'."},
      {"gx.DrawPrimitives.drawPoly({{x = 1, y = 2}}, 0, nil)", ""},
      {"gx.DrawPrimitives.drawSolidPoly({{x = 1}}, 2, {r = 1, g = 0, b = 0, a = 1})", "error in function 'drawSolidPoly'."},
      {"gx.DrawPrimitives.drawCatmullRom({{x = 1, y = 2}, 5}, 4)", ""},
      {"gx.DrawPrimitives.drawCardinalSpline({{x = 1, y = 2}, 5}, 0.5, 4)", ""},
      {"gx.DrawPrimitives.drawColor4B(255, 0, 0)", "error in function 'drawColor4B'."},
      {"gx.DrawPrimitives.drawLine({x = 0, y = 0})", "error in function 'drawLine'."},
      {"gx.DrawPrimitives.drawCircle({x = 0, y = 0}, 1, 0, 8, false, 1, 1, 1)", "error in function 'drawCircle'."},
      {"gx.DrawPrimitives.setPointSize('big')", "error in function 'setPointSize'."},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    // An empty expected text needs its own branch, since find("") matches any string and would let
    // every error pass.
    if (*c.error == '\0') {
      EXPECT_EQ(error, "") << c.code;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
    }
  }
}

}  // namespace
}  // namespace gx::test
