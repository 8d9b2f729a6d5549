/*
 * Gives scripts the node operations that need Lua functions, several argument forms or multiple
 * results, along with the search and capture helpers of gx.utils. Lua functions are stored as
 * integer ids, and how long an id lasts depends on the call: event and update handlers stay stored
 * after the call that sets them, while enumerateChildren and captureScreen forget theirs after
 * use. Callbacks run on the engine stack's own Lua state, which can differ from the calling state
 * inside a coroutine. Setters return the node for chaining by cutting the stack down to slot 1.
 */
#include "scripting/manual/NodeBindings.h"

#include <memory>
#include <string>
#include <vector>

#include "base/Utils.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {
namespace {

// Self must be a node: an object of another class reads as null, as a destroyed one does.
Node* nodeBindingSelf(lua_State* L) { return static_cast<Node*>(luaSelfOfType(L, "gx.Node")); }

// Expects one argument, the Lua function for node events. It is stored only after the object and
// the count have been checked, so a call rejected there leaves nothing behind.
int tolua_gx_Node_registerScriptHandler(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Node_registerScriptHandler");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.Node:registerScriptHandler", argc, 1);
  const int handler = toluafix_store_function(L, 2, 0);
  // The manager files the handler under the node and NODE_EVENT, and the unregister call must name
  // the same pair.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(self, handler, ScriptHandlerMgr::HandlerType::NODE_EVENT);
  return 0;
}

// Needs no function argument, because the node and the event type already identify the handler.
int tolua_gx_Node_unregisterScriptHandler(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Node_unregisterScriptHandler");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.Node:unregisterScriptHandler", argc, 0);
  ScriptHandlerMgr::getInstance()->unregisterScriptHandler(self, ScriptHandlerMgr::HandlerType::NODE_EVENT);
  return 0;
}

// Takes the function in slot 2 and the priority in slot 3. They are read in reverse order, so that
// the function is stored only once the priority is known to be usable.
int tolua_Gx_Node_scheduleUpdateWithPriorityLua(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) {
    return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_Gx_Node_scheduleUpdateWithPriorityLua");
  }
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat1, "gx.Node:scheduleUpdateWithPriorityLua", argc, 2);
  // A priority that is not a number schedules nothing, so nothing is stored for it.
  int priority = 0;
  if (!luaconv_read_int32(L, 3, &priority, "gx.Node:scheduleUpdateWithPriorityLua")) return 0;
  self->scheduleUpdateWithPriorityLua(toluafix_store_function(L, 2, 0), priority);
  return 0;
}

// Counterpart of scheduleUpdateWithPriorityLua. It hands over no handler id, so the node itself
// has to know what to stop.
int tolua_gx_Node_unscheduleUpdate(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Node_unscheduleUpdate");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.Node:unscheduleUpdate", argc, 0);
  self->unscheduleUpdate();
  return 0;
}

// Returns two separate numbers and not a table, so scripts write local x, y = node:getPosition().
// Up to two arguments are tolerated.
int tolua_gx_Node_getPosition(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Node_getPosition");
  const int argc = luaArgCount(L);
  if (argc > 2) {
    return luaRaiseCount(L, "%s function in Node has wrong number of arguments: %d, was expecting %d\n",
                         "gx.Node:getPosition", argc, 0);
  }
  // The arguments only give x and y starting values, 0 when absent. The position the node writes
  // through the pointers is what the script receives.
  float x = static_cast<float>(tolua_tonumber(L, 2, 0));
  float y = static_cast<float>(tolua_tonumber(L, 3, 0));
  self->getPosition(&x, &y);
  tolua_pushnumber(L, x);
  tolua_pushnumber(L, y);
  return 2;
}

// Takes either two numbers or one size value, so (100, 50) and a size table of 100 by 50 have the
// same effect. An unreadable argument leaves the node unchanged and returns nothing, so a chained
// call would then find nil.
int lua_gx_Node_setContentSize(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Node_setContentSize");
  const int argc = luaArgCount(L);
  Size size;
  if (argc == 2) {
    double width = 0;
    double height = 0;
    if (!luaconv_read_number(L, 2, &width, "gx.Node:setContentSize") ||
        !luaconv_read_number(L, 3, &height, "gx.Node:setContentSize")) {
      return 0;
    }
    size = Size(static_cast<float>(width), static_cast<float>(height));
  } else if (argc == 1) {
    if (!luaconv_read_size(L, 2, &size, "gx.Node:setContentSize")) return 0;
  } else {
    return luaRaiseCount(L, kLuaCountFormat2, "gx.Node:setContentSize", argc, 1);
  }
  self->setContentSize(size);
  // Drops the arguments so that the node in slot 1 is the single result.
  lua_settop(L, 1);
  return 1;
}

// Takes two numbers or one point, by the same rules as setContentSize: unreadable values change
// nothing and return nothing, and other counts raise an error.
int lua_gx_Node_setAnchorPoint(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Node_setAnchorPoint");
  const int argc = luaArgCount(L);
  Vec2 point;
  if (argc == 2) {
    double x = 0;
    double y = 0;
    if (!luaconv_read_number(L, 2, &x, "gx.Node:setAnchorPoint") ||
        !luaconv_read_number(L, 3, &y, "gx.Node:setAnchorPoint")) {
      return 0;
    }
    point = Vec2(static_cast<float>(x), static_cast<float>(y));
  } else if (argc == 1) {
    if (!luaconv_read_vec2(L, 2, &point, "gx.Node:setAnchorPoint")) return 0;
  } else {
    return luaRaiseCount(L, kLuaCountFormat2, "gx.Node:setAnchorPoint", argc, 1);
  }
  self->setAnchorPoint(point);
  lua_settop(L, 1);
  return 1;
}

// Takes one argument in either of two shapes. The affine form is tried first, and the 4x4 matrix
// is tried only if that read fails. An argument that fits neither ends in the same error as a
// wrong count.
int lua_gx_Node_setAdditionalTransform(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Node_setAdditionalTransform");
  const int argc = luaArgCount(L);
  if (argc == 1) {
    AffineTransform affine;
    if (luaconv_read_affinetransform(L, 2, &affine, "gx.Node:setAdditionalTransform")) {
      self->setAdditionalTransform(affine);
      lua_settop(L, 1);
      return 1;
    }
    Mat4 matrix;
    if (luaconv_read_mat4(L, 2, &matrix, "gx.Node:setAdditionalTransform")) {
      // This overload takes a pointer to the local matrix, which goes out of scope when the
      // function returns.
      self->setAdditionalTransform(&matrix);
      lua_settop(L, 1);
      return 1;
    }
  }
  return luaRaiseCount(L, kLuaCountFormat2, "gx.Node:setAdditionalTransform", argc, 1);
}

// A single argument that is no readable quaternion falls through to the count error, so unlike the
// size and anchor setters this one raises for a bad value.
int lua_gx_Node_setRotationQuat(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Node_setRotationQuat");
  const int argc = luaArgCount(L);
  if (argc == 1) {
    Quaternion quat;
    if (luaconv_read_quaternion(L, 2, &quat, "gx.Node:setRotationQuat")) {
      self->setRotationQuat(quat);
      lua_settop(L, 1);
      return 1;
    }
  }
  return luaRaiseCount(L, kLuaCountFormat2, "gx.Node:setRotationQuat", argc, 1);
}

// Calls a Lua function for each child the walk reports for the pattern, until the function asks to
// stop. The walk finishes before this function returns, so the handler id is needed only for the
// duration of the call.
int lua_gx_Node_enumerateChildren(lua_State* L) {
  if (!L) return 0;
  Node* self = nodeBindingSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_Node_enumerateChildren");
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat2, "enumerateChildren", argc, 2);
  const char* name = tolua_tostring(L, 2, nullptr);
  // The pattern is copied because the pointer belongs to Lua and is valid only while Lua keeps the
  // string. A value without a string form gives an empty pattern.
  const std::string pattern = name ? name : "";
  const int handler = toluafix_store_function(L, 3, 0);
  LuaEngine* engine = LuaEngine::getInstance();
  LuaStack* stack = engine->getLuaStack();
  // The handler may drop the last reference to the node while the walk still uses it.
  self->retain();
  // Balances the retain above on each way out of the function, including an exception thrown
  // during the walk.
  const std::unique_ptr<Node, void (*)(Node*)> hold(self, [](Node* node) { node->release(); });
  // The handler runs on the stack's state; L differs from it inside a coroutine.
  lua_State* callState = stack->luaState();
  self->enumerateChildren(pattern, [callState, handler, stack](Node* child) {
    // Remembers the height before the child is pushed, so the stack can be put back to it whatever
    // the call leaves behind.
    const int top = lua_gettop(callState);
    luaconv_push_object(callState, "gx.Node", child);
    bool stop = false;
    // One argument goes in, the child pushed above, and one result is asked for.
    stack->callHandlerWithCallback(handler, 1, 1, [&stop](lua_State* state, int results) {
      // Without a result stop stays false and the walk goes on.
      if (results < 1) return;
      if (lua_isboolean(state, -1)) {
        // The handler stops the walk by returning true or a number other than 0. Returning 0,
        // false, nil or a string lets it continue; a numeric string does not count as a number
        // here.
        stop = lua_toboolean(state, -1) != 0;
      } else if (lua_type(state, -1) == LUA_TNUMBER) {
        stop = lua_tonumber(state, -1) != 0;
      }
    });
    lua_settop(callState, top);  // the result (or the unused argument): a long walk must not fill the stack
    return stop;
  });
  // Done after the walk, because each step calls the handler through this id. Leaving it out would
  // keep one stored function for every call.
  engine->forgetHandlerId(handler);
  lua_settop(L, 1);
  return 1;
}

// gx.utils:captureScreen(handler, fileName)
int tolua_gx_utils_captureScreen(lua_State* L) {
  if (!L) return 0;
  const int handler = toluafix_store_function(L, 2, 0);
  const std::string fileName = luaStringOrEmpty(L, 3);
  // The capture ends a frame later: by then the state that stored the handler may be
  // closed (the engine restarted), and L may be a coroutine that is gone.
  LuaEngine* owner = LuaEngine::getInstance();
  // Without an engine stack no callback could be delivered, so no capture is started.
  if (!owner || !owner->getLuaStack()) return 0;
  lua_State* mainState = owner->getLuaStack()->luaState();
  utils::captureScreen(
      [mainState, handler](bool succeeded, const std::string& path) {
        LuaEngine* engine = LuaEngine::currentInstance();
        // The captured state serves first as an identity check against the current engine. It is
        // used for pushing only after the comparison shows that it is still that engine's state.
        if (!engine || !engine->getLuaStack() || engine->getLuaStack()->luaState() != mainState) return;
        tolua_pushboolean(mainState, succeeded);
        tolua_pushstring(mainState, path.c_str());
        // The handler receives the success flag and the file path, in that order.
        engine->getLuaStack()->callHandler(handler, 2);
        // A capture reports once, so the stored function is released after its call.
        engine->forgetHandlerId(handler);
      },
      fileName);
  return 0;
}

// The node argument is checked here: a missing or destroyed node has no children.
Node* nodeUtilsNodeAt(lua_State* L, int index) {
  // The type check has to come first, since the cast below does no checking of its own.
  if (!luaconv_is_usertype(L, index, "gx.Node", false)) return nullptr;
  return static_cast<Node*>(tolua_tousertype(L, index, nullptr));
}

// gx.utils:findChildren(node, name)
int tolua_gx_utils_findChildren(lua_State* L) {
  // Called with a colon, so slot 1 is gx.utils and the node is in slot 2. The result is a table in
  // all cases, empty when the node is missing or nothing matches, so scripts can loop over it
  // without a nil test.
  if (!L) return 0;
  Node* node = nodeUtilsNodeAt(L, 2);
  const std::string name = luaStringOrEmpty(L, 3);
  std::vector<Node*> found;
  if (node) found = utils::findChildren(*node, name);
  lua_createtable(L, 0, 0);
  // Advances only for children that are stored, which keeps the keys running from 1 without gaps.
  int key = 1;
  for (Node* child : found) {
    if (!child) continue;
    lua_pushnumber(L, key++);
    luaconv_push_object(L, "gx.Node", child);
    lua_rawset(L, -3);
  }
  return 1;
}

// gx.utils.findChild(node, name)
int tolua_gx_utils_findChild(lua_State* L) {
  // Called with a dot, unlike findChildren, so the node is in slot 1 and the name in slot 2. A
  // colon call would put gx.utils in the node's place.
  if (!L) return 0;
  Node* node = nodeUtilsNodeAt(L, 1);
  const std::string name = luaStringOrEmpty(L, 2);
  // A missing node skips the search, and null is pushed in place of a child.
  luaconv_push_object(L, "gx.Node", node ? utils::findChild(node, name) : nullptr);
  return 1;
}

}  // namespace

// Adds the functions to the Lua class gx.Node. The table is static, so it is built on the first
// call and reused when another Lua state is set up.
void addNodeManualBindings(lua_State* L) {
  static const LuaManualFunction kNodeFunctions[] = {
      {"registerScriptHandler", luaGuarded<tolua_gx_Node_registerScriptHandler>},
      {"unregisterScriptHandler", luaGuarded<tolua_gx_Node_unregisterScriptHandler>},
      {"scheduleUpdateWithPriorityLua", luaGuarded<tolua_Gx_Node_scheduleUpdateWithPriorityLua>},
      {"unscheduleUpdate", luaGuarded<tolua_gx_Node_unscheduleUpdate>},
      {"getPosition", luaGuarded<tolua_gx_Node_getPosition>},
      {"setContentSize", luaGuarded<lua_gx_Node_setContentSize>},
      {"setAnchorPoint", luaGuarded<lua_gx_Node_setAnchorPoint>},
      {"enumerateChildren", luaGuarded<lua_gx_Node_enumerateChildren>},
      {"setAdditionalTransform", luaGuarded<lua_gx_Node_setAdditionalTransform>},
      {"setRotationQuat", luaGuarded<lua_gx_Node_setRotationQuat>},
  };
  luaAddClassFunctions(L, "gx.Node", kNodeFunctions);
}

// tolua_function writes into the table on top of the Lua stack, so the caller must have the utils
// module open at this point. Called at another moment, the names would land in whatever table is
// there.
void addNodeUtilsBindings(lua_State* L) {
  tolua_function(L, "captureScreen", luaGuarded<tolua_gx_utils_captureScreen>);
  tolua_function(L, "findChildren", luaGuarded<tolua_gx_utils_findChildren>);
  tolua_function(L, "findChild", luaGuarded<tolua_gx_utils_findChild>);
}

}  // namespace gx
