// A binding that refuses its arguments keeps its fixed text and then says which
// argument did not fit, what the tables expected there and what it got, under the name
// the script called.
#include <string>

#include "UIModuleFixture.h"
#include "base/AutoreleasePool.h"

namespace gx::test {

using BindingMismatchTest = UIModuleTest;

TEST_F(BindingMismatchTest, TheMessageEndsWithTheArgumentThatDidNotFit) {
  run("n = gx.Node:create() w = gxui.Widget:create()");
  struct Case {
    const char* code;
    const char* tail;
  };
  const Case cases[] = {
      // A static overload set: every list that failed at that argument is named.
      {"gx.MoveBy:create(1, 'right')",
       "gx.MoveBy:create has wrong number of arguments: 2, was expecting 2: "
       "argument #2 (to gx.MoveBy:create) expected Vec3 or Vec2, got string"},
      {"gx.RotateBy:create('fast', 90)",
       "gx.RotateBy:create has wrong number of arguments: 2, was expecting 2: "
       "argument #1 (to gx.RotateBy:create) expected number, got string"},
      // A method overload set: the list that read furthest.
      {"n:addChild(nil)",
       "gx.Node:addChild has wrong number of arguments: 1, was expecting 3 \n"
       "argument #1 (to gx.Node:addChild) expected gx.Node, got nil"},
      {"n:addChild(gx.Node:create(), 'top')",
       "gx.Node:addChild has wrong number of arguments: 2, was expecting 3 \n"
       "argument #2 (to gx.Node:addChild) expected int, got string"},
      // Methods with one list.
      {"n:setColor('red')",
       "invalid arguments in function 'lua_gx_Node_setColor': "
       "argument #1 (to gx.Node:setColor) expected Color3B, got string"},
      {"n:runAction(gx.Node:create())",
       "invalid arguments in function 'lua_gx_Node_runAction': "
       "argument #1 (to gx.Node:runAction) expected gx.Action, got gx.Node"},
      {"w:setPositionType('percent')",
       "invalid arguments in function 'lua_gx_ui_Widget_setPositionType': "
       "argument #1 (to gxui.Widget:setPositionType) expected int, got string"},
      // A method called with '.' instead of ':'.
      {"n.setColor({r = 255, g = 0, b = 0})",
       "invalid 'cobj' in function 'lua_gx_Node_setColor': "
       "self (to gx.Node:setColor) expected gx.Node, got table"},
      // Static functions with one list, and optional arguments (only those given are read).
      {"gx.DelayTime:create('1s')",
       "invalid arguments in function 'lua_gx_DelayTime_create': "
       "argument #1 (to gx.DelayTime:create) expected number, got string"},
      {"gx.Label:createWithSystemFont('a', 'Arial', 20, {width = 10, height = 10}, 'center')",
       "invalid arguments in function 'lua_gx_Label_createWithSystemFont': "
       "argument #5 (to gx.Label:createWithSystemFont) expected int, got string"},
      {"gxui.Button:create('a.png', {})",
       "gxui.Button:create has wrong number of arguments: 2, was expecting 0: "
       "argument #2 (to gxui.Button:create) expected string, got table"},
      {"gxui.RichElementText:create(1, {r = 0, g = 0, b = 0}, 255, 'text', font, 'big')",
       "invalid arguments in function 'lua_gx_ui_RichElementText_create': "
       "argument #6 (to gxui.RichElementText:create) expected number, got string"},
      // A constructor is named as the script calls it.
      {"gx.EventCustom:new({})",
       "invalid arguments in function 'lua_gx_EventCustom_constructor': "
       "argument #1 (to gx.EventCustom:new) expected string, got table"},
      // Hand-written bindings share the text.
      {"gx.Sprite:create({})",
       "gx.Sprite:create has wrong number of arguments: 1, was expecting 2: "
       "argument #1 (to gx.Sprite:create) expected string or gx.PolygonInfo, got table"},
      {"gx.Sprite:create(pngPath, 5)",
       "gx.Sprite:create has wrong number of arguments: 2, was expecting 2: "
       "argument #2 (to gx.Sprite:create) expected Rect, got number"},
      {"gx.ActionFloat:create(1, 0, {}, print)",
       "invalid arguments in function 'tolua_gx_ActionFloat_create': "
       "argument #3 (to gx.ActionFloat:create) expected number, got table"},
      // A wrong count has nothing more to say.
      {"n:setColor()", "gx.Node:setColor has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.MoveBy:create(1)", "gx.MoveBy:create has wrong number of arguments: 1, was expecting 2"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_TRUE(endsWithText(error, c.tail)) << c.code << " -> [" << error << "]";
    EXPECT_EQ(error.find("]:1: "), error.rfind("]:1: ")) << "one position prefix: " << error;
  }
}

TEST_F(BindingMismatchTest, ADestroyedObjectIsNamedSo) {
  run("gone = gx.Node:create()");
  PoolManager::getInstance()->getCurrentPool()->clear();
  const std::string error = runError("gone:getTag()");
  EXPECT_TRUE(endsWithText(error, "invalid 'cobj' in function 'lua_gx_Node_getTag': "
                                   "self (to gx.Node:getTag) expected gx.Node, got destroyed gx.Node"))
      << error;
}

}  // namespace gx::test
