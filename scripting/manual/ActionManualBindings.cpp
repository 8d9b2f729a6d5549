/*
 * Gives Lua the "create" functions of the composite, call-func, spline, bezier and float actions.
 * Each creator checks the argument count, converts the values from stack slot 2 upward, builds the
 * native action and pushes it under its Lua type name. Templates hold the logic shared by the
 * sequence and spawn, spline and bezier creators, so their entry points only supply a class and
 * names. Callbacks into Lua keep the id of the engine's stack and look the stack up again on each
 * run, so one that outlives its stack does nothing. addActionManualBindings attaches the creators
 * to their classes.
 */
#include "scripting/manual/ActionManualBindings.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "actions/PointArray.h"
#include "actions/SplineActions.h"
#include "base/Vector.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/LuaCallFunc.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

// Yields null for a value that is not userdata, is not a "gx.Action", or is an action that does
// not derive from FiniteTimeAction; the last case is caught by the dynamic_cast.
FiniteTimeAction* actionBindingReadAction(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TUSERDATA) return nullptr;
  if (!luaconv_is_usertype(L, index, "gx.Action", false)) return nullptr;
  return dynamic_cast<FiniteTimeAction*>(static_cast<Action*>(luaToUserType(L, index, nullptr)));
}

// The actions of a sequence or spawn: one array table, or the arguments themselves.
// Unusable entries are skipped.
void actionBindingReadList(lua_State* L, int argc, Vector<FiniteTimeAction*>* list) {
  if (argc == 1 && lua_istable(L, 2)) {
    // After actionBindingRefuseInnerNil has passed the table there is no hole before its last
    // entry, so the length is unambiguous here. An empty table gives 0 and leaves the list empty.
    const int length = static_cast<int>(lua_objlen(L, 2));
    for (int i = 1; i <= length; ++i) {
      lua_rawgeti(L, 2, i);
      list->pushBack(actionBindingReadAction(L, lua_gettop(L)));
      lua_pop(L, 1);
    }
    return;
  }
  // The argc arguments sit in slots 2 to argc + 1. A table passed along with other arguments also
  // lands here and, not being userdata, reads as null.
  for (int index = 2; index <= argc + 1; ++index) list->pushBack(actionBindingReadAction(L, index));
}

// The last key of the table at `index` that is a whole number from 1 up (0 for none):
// past a hole, the length operator may stop at any border.
int actionBindingLastIndex(lua_State* L, int index) {
  // The keys are walked with lua_next, so `index` must be absolute: the pushed key and value would
  // shift a relative one. For {a, nil, c} the keys are 1 and 3, and the result is 3.
  lua_Number last = 0;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    // Drops the value but leaves the key on top, because lua_next needs it to find the following
    // entry.
    lua_pop(L, 1);
    // lua_tonumber would also accept a numeric string, so without this test a key such as "3"
    // would count as index 3.
    if (lua_type(L, -1) != LUA_TNUMBER) continue;
    const lua_Number key = lua_tonumber(L, -1);
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. A key of 2.5 fails the comparison with its truncated value 2.
    if (key >= 1 && key <= 0x7fffffff && key == static_cast<lua_Number>(static_cast<int>(key)) && key > last) {
      last = key;
    }
  }
  return static_cast<int>(last);
}

// A nil in the middle of the list is a script's mistake (a misspelt name reads as nil)
// and raises an error naming its place; nils after the last entry only end the list.
void actionBindingRefuseInnerNil(lua_State* L, int argc, const char* luaName) {
  int hole = 0;
  const char* where = "argument";
  if (argc == 1 && lua_istable(L, 2)) {
    where = "entry";
    const int last = actionBindingLastIndex(L, 2);
    for (int i = 1; i < last && hole == 0; ++i) {
      lua_rawgeti(L, 2, i);
      if (lua_isnil(L, -1)) hole = i;
      lua_pop(L, 1);
    }
  } else {
    // Trailing nils are trimmed first, then the rest is searched. For (a, nil, b) last stays 3 and
    // slot 3 is nil, so hole becomes 2; for (a, b, nil) last drops to 2 and nothing is refused.
    int last = argc;
    while (last > 0 && lua_isnil(L, last + 1)) --last;
    for (int i = 1; i < last && hole == 0; ++i) {
      if (lua_isnil(L, i + 1)) hole = i;
    }
  }
  if (hole != 0) {
    luaL_error(L, "%s: %s #%d of the action list is nil, and actions follow it (only a trailing nil ends the list)",
               luaName, where, hole);
  }
}

template <typename Composite>
int actionBindingCompositeCreate(lua_State* L, const char* luaName, const char* typeName) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc < 1) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, 1);
  // Runs before the list is constructed, because luaL_error does not return here and no
  // half-filled list should exist at that point.
  actionBindingRefuseInnerNil(L, argc, luaName);
  Vector<FiniteTimeAction*> list;
  actionBindingReadList(L, argc, &list);
  luaconv_push_object(L, typeName, Composite::create(std::vector<FiniteTimeAction*>(list.begin(), list.end())));
  return 1;
}

int lua_gx_Sequence_create(lua_State* L) {
  return actionBindingCompositeCreate<Sequence>(L, "gx.Sequence:create", "gx.Sequence");
}

int lua_gx_Spawn_create(lua_State* L) {
  return actionBindingCompositeCreate<Spawn>(L, "gx.Spawn:create", "gx.Spawn");
}

// The extra value of a call-func: a registry reference delivered once. Clones copy
// the callback and so share this record; the reference goes back exactly once, on
// delivery or when the last action holding the record is destroyed.
struct CallFuncExtra {
  // The stack is found by id and not through a stored pointer, so when the engine's stack is
  // already gone the unref is simply left out.
  ~CallFuncExtra() {
    if (ref == LUA_NOREF) return;
    if (LuaStack* stack = luaLiveEngineStack(stackId)) luaL_unref(stack->luaState(), LUA_REGISTRYINDEX, ref);
  }

  uint32_t stackId = 0;
  bool hasExtra = false;
  // LUA_NOREF marks a record with nothing to give back: no extra was passed, or it was already
  // delivered. hasExtra stays true after delivery, so both fields are needed to decide whether to
  // deliver.
  int ref = LUA_NOREF;
};

// Calls the handler with the target, or nil, and then the extra value if one is still waiting. The
// early returns leave the reference in the record for a later run or the destructor.
void callFuncBindingRun(const std::shared_ptr<CallFuncExtra>& extra, void* action, Node* target) {
  LuaStack* stack = luaLiveEngineStack(extra->stackId);
  if (!stack) return;
  // The handler of the action being executed: a clone owns its own id.
  const int handler = ScriptHandlerMgr::getInstance()->findHandler(action, ScriptHandlerMgr::HandlerType::CALL_FUNC);
  if (handler == 0) return;
  lua_State* L = stack->luaState();
  if (target) {
    stack->pushObject(target, "gx.Node");
  } else {
    stack->pushNil();
  }
  int argc = 1;
  const bool delivering = extra->hasExtra && extra->ref != LUA_NOREF;
  if (delivering) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, extra->ref);
    // Only a table reaches the handler. Any other extra, say the number 5, is popped and argc
    // stays 1, yet its reference is still released below.
    if (lua_istable(L, -1)) {
      argc = 2;
    } else {
      lua_pop(L, 1);
    }
  }
  stack->callHandler(handler, argc);
  // The reference is tested again because the handler may run another action sharing this record,
  // which would already have released it. A second unref could free a registry slot that has since
  // been reused.
  if (delivering && extra->ref != LUA_NOREF) {
    luaL_unref(L, LUA_REGISTRYINDEX, extra->ref);
    extra->ref = LUA_NOREF;
  }
  stack->clearStack();
}

int lua_gx_CallFunc_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 1 && argc != 2) return luaRaiseCount(L, kLuaCountFormat1, "gx.CallFunc:create", argc, 1);
  const int handler = toluafix_store_function(L, 2, 0);
  auto extra = std::make_shared<CallFuncExtra>();
  extra->stackId = luaEngineStackId(L);
  if (argc == 2) {
    extra->hasExtra = true;
    // luaL_ref pops the value it stores, so a copy is pushed and the argument in slot 3 stays in
    // place.
    lua_pushvalue(L, 3);
    extra->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  auto* action = new (std::nothrow) LuaCallFunc();
  if (!action) return 0;  // the record gives the reference back
  action->initWithFunction([extra](void* self, Node* target) {
    std::shared_ptr<CallFuncExtra> keep = extra;  // the action may die inside the handler
    callFuncBindingRun(keep, self, target);
  });
  action->autorelease();
  // Registers the handler under the action's own pointer, which is the key callFuncBindingRun
  // searches with; without this entry the run finds 0 and returns without calling Lua.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(action, handler, ScriptHandlerMgr::HandlerType::CALL_FUNC);
  luaconv_push_object(L, "gx.CallFunc", static_cast<Ref*>(action));
  return 1;
}

// The spline creators: a point table of at least one point. An empty table and a
// refused creation raise the count error; a table with a non-point entry gives nothing.
template <typename Spline, bool kTension>
int actionBindingSplineCreate(lua_State* L, const char* luaName, const char* typeName) {
  if (!L) return 0;
  // Counts the duration and the point table, plus the tension for cardinal splines.
  constexpr int kExpected = kTension ? 3 : 2;
  const int argc = luaArgCount(L);
  if (argc != kExpected) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, kExpected);
  double duration = 0;
  double tension = 0;
  LuaBindingPoints points;
  if (!luaconv_read_number(L, 2, &duration, luaName) || !luaReadBindingPoints(L, 3, &points, luaName)) return 0;
  if (kTension && !luaconv_read_number(L, 4, &tension, luaName)) return 0;
  if (points.count <= 0) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, kExpected);
  PointArray* array = PointArray::create(points.count);
  if (!array) return 0;
  for (int i = 0; i < points.count; ++i) array->appendControlPoint(points.points[i]);
  // The array has received every point, and nothing below reads the buffer again. Only
  // points.count remains meaningful after this.
  points.points.reset();
  Spline* action = nullptr;
  // The branch is chosen at compile time, so a spline class needs to offer only the create
  // overload that matches kTension.
  if constexpr (kTension) {
    action = Spline::create(static_cast<float>(duration), array, static_cast<float>(tension));
  } else {
    action = Spline::create(static_cast<float>(duration), array);
  }
  if (!action) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, kExpected);
  luaconv_push_object(L, typeName, action);
  return 1;
}

int lua_gx_CardinalSplineBy_create(lua_State* L) {
  return actionBindingSplineCreate<CardinalSplineBy, true>(L, "gx.CardinalSplineBy:create", "gx.CardinalSplineBy");
}

int lua_gx_CatmullRomBy_create(lua_State* L) {
  return actionBindingSplineCreate<CatmullRomBy, false>(L, "gx.CatmullRomBy:create", "gx.CatmullRomBy");
}

int lua_gx_CatmullRomTo_create(lua_State* L) {
  return actionBindingSplineCreate<CatmullRomTo, false>(L, "gx.CatmullRomTo:create", "gx.CatmullRomTo");
}

template <typename Bezier>
int actionBindingBezierCreate(lua_State* L, const char* luaName, const char* typeName) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, 2);
  double duration = 0;
  LuaBindingPoints points;
  if (!luaconv_read_number(L, 2, &duration, luaName) || !luaReadBindingPoints(L, 3, &points, luaName)) return 0;
  // Fewer than three points yield no action and no count error; points after the third are
  // ignored.
  if (points.count < 3) return 0;
  BezierConfig config;
  // Scripts list both control points first and the end position last, so {p1, p2, p3} gives
  // controlPoint1 = p1, controlPoint2 = p2 and endPosition = p3.
  config.endPosition = points.points[2];
  config.controlPoint1 = points.points[0];
  config.controlPoint2 = points.points[1];
  points.points.reset();
  Bezier* action = Bezier::create(static_cast<float>(duration), config);
  if (!action) return luaRaiseCount(L, kLuaCountFormat1, luaName, argc, 2);
  luaconv_push_object(L, typeName, action);
  return 1;
}

int lua_gx_BezierBy_create(lua_State* L) {
  return actionBindingBezierCreate<BezierBy>(L, "gx.BezierBy:create", "gx.BezierBy");
}

int lua_gx_BezierTo_create(lua_State* L) {
  return actionBindingBezierCreate<BezierTo>(L, "gx.BezierTo:create", "gx.BezierTo");
}

int tolua_gx_ActionFloat_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 4) return luaRaiseCount(L, kLuaCountFormat3, "gx.ActionFloat:create", argc, 4);
  double duration = 0, from = 0, to = 0;
  if (!luaconv_read_number(L, 2, &duration, "gx.ActionFloat:create") ||
      !luaconv_read_number(L, 3, &from, "gx.ActionFloat:create") ||
      !luaconv_read_number(L, 4, &to, "gx.ActionFloat:create"))
    return luaRaiseBadArguments(L, "tolua_gx_ActionFloat_create", "gx.ActionFloat:create",
                                "number,number,number,function");
  // The function is stored only after all three numbers have been read, so a rejected number
  // leaves no stored function behind.
  const int handler = toluafix_store_function(L, 5, 0);
  // Captures the stack id and handler id by value, since the action calls this long after the
  // creator has returned. Each call passes the current value as the single argument and then
  // clears the stack.
  auto callback = [stackId = luaEngineStackId(L), handler](float value) {
    LuaStack* stack = luaLiveEngineStack(stackId);
    if (!stack) return;
    stack->pushFloat(value);
    stack->callHandler(handler, 1);
    stack->clearStack();
  };
  ActionFloat* action =
      ActionFloat::create(static_cast<float>(duration), static_cast<float>(from), static_cast<float>(to), callback);
  luaconv_push_object(L, "gx.ActionFloat", action);
  return 1;
}

}  // namespace

// Does nothing for a null state. Each creator is wrapped in luaGuarded, and the class name it is
// attached to matches the type name that creator pushes its result under; keep the two in step
// when adding an action.
void addActionManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction sequence[] = {{"create", luaGuarded<lua_gx_Sequence_create>}};
  const LuaManualFunction callFunc[] = {{"create", luaGuarded<lua_gx_CallFunc_create>}};
  const LuaManualFunction spawn[] = {{"create", luaGuarded<lua_gx_Spawn_create>}};
  const LuaManualFunction cardinalSplineBy[] = {{"create", luaGuarded<lua_gx_CardinalSplineBy_create>}};
  const LuaManualFunction catmullRomBy[] = {{"create", luaGuarded<lua_gx_CatmullRomBy_create>}};
  const LuaManualFunction catmullRomTo[] = {{"create", luaGuarded<lua_gx_CatmullRomTo_create>}};
  const LuaManualFunction bezierBy[] = {{"create", luaGuarded<lua_gx_BezierBy_create>}};
  const LuaManualFunction bezierTo[] = {{"create", luaGuarded<lua_gx_BezierTo_create>}};
  const LuaManualFunction actionFloat[] = {{"create", luaGuarded<tolua_gx_ActionFloat_create>}};
  luaAddClassFunctions(L, "gx.Sequence", sequence);
  luaAddClassFunctions(L, "gx.CallFunc", callFunc);
  luaAddClassFunctions(L, "gx.Spawn", spawn);
  luaAddClassFunctions(L, "gx.CardinalSplineBy", cardinalSplineBy);
  luaAddClassFunctions(L, "gx.CatmullRomBy", catmullRomBy);
  luaAddClassFunctions(L, "gx.CatmullRomTo", catmullRomTo);
  luaAddClassFunctions(L, "gx.BezierBy", bezierBy);
  luaAddClassFunctions(L, "gx.BezierTo", bezierTo);
  luaAddClassFunctions(L, "gx.ActionFloat", actionFloat);
}

}  // namespace gx
