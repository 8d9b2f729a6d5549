/*
 * Lets scripts attach Lua functions to the events of an SPX sprite. Each binding resolves self,
 * checks the argument count, stores the function of slot 2 as a ScriptHandlerCallable and gives
 * the sprite a lambda that holds a copy of it. When the event fires, that lambda calls the Lua
 * function through a second, inner lambda, which pushes the event's values and returns how many it
 * pushed. Events that carry only the sprite share one template, while frame, each-frame and touch
 * events build their own lambdas because they push more.
 */
#include "SpxManualBindings.h"

#include <string>

#include "fx/SPXSprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerCallable.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace {

// One key serves the self check, the pushing of sprites and the lookup of the class at
// registration. All three must name the same Lua type, or self reads as null.
constexpr const char* kSpxManualSpriteType = "SomethingSPX_SpriteSegistering";

// Self only when it is a live sprite: a destroyed sprite or an object of another
// class reads as null.
gx::SPX_Sprite* spxManualSelf(lua_State* L) {
  return static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, kSpxManualSpriteType));
}

// The texts of these bindings differ from row to row; they are raised as written.
int spxManualRaise(lua_State* L, const char* text) {
  // tolua reads its error record only for texts that begin with '#'; the texts passed here do not,
  // so null is enough.
  tolua_error(L, text, nullptr);
  // tolua_error leaves by a Lua error; the value only lets callers write the raise as a return
  // statement.
  return 0;
}

// Pushes exactly one value in either case, nil standing in for a null sprite, so the fixed counts
// the callers return stay right.
int spxManualPushSprite(gx::LuaStack* stack, gx::SPX_Sprite* sprite) {
  if (sprite) {
    stack->pushObject(sprite, kSpxManualSpriteType);
  } else {
    stack->pushNil();
  }
  return 1;
}

// The sprite-only handlers: self, exactly one argument, then the setter.
template <void (gx::SPX_Sprite::*setter)(gx::SPX_Sprite::SpriteHandler)>
int spxManualSpriteHandler(lua_State* L, gx::SPX_Sprite* cobj) {
  // Slot 1 is self, so the script's first argument is slot 2. The callers have checked the
  // argument count before they come here.
  auto callable = gx::ScriptHandlerCallable::store(L, 2);
  (cobj->*setter)([callable](gx::SPX_Sprite* sprite) {
    callable.call([sprite](gx::LuaStack* stack) { return spxManualPushSprite(stack, sprite); });
  });
  return 0;
}

// Takes either the function alone, or the function, an action name and a frame number (slots 2, 3
// and 4). With the function alone, the name stays unset and the frame stays -1, and both go to the
// sprite like that.
int lua_qd_spx_SPX_Sprite_addFrameEventHandler(lua_State* L) {
  gx::SPX_Sprite* cobj = spxManualSelf(L);
  if (!cobj) return spxManualRaise(L, "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addFrameEventHandler'");
  const int argc = gx::luaArgCount(L);
  std::string action;
  int32_t frame = -1;
  if (argc == 3) {
    // A name or frame that does not convert registers nothing, silently.
    bool ok = luaconv_read_std_string(L, 3, &action, "qd.SPX_Sprite:addFrameEventHandler");
    // The read stands before "&& ok" so that the frame is converted even when the name has already
    // failed.
    ok = luaconv_read_int32(L, 4, &frame, "qd.SPX_Sprite:addFrameEventHandler") && ok;
    if (!ok) return 0;
  } else if (argc != 1) {
    return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "qd.SPX_Sprite:addFrameEventHandler", argc, 3);
  }
  // Stored only after the count and both conversions have passed, so a rejected call stores no
  // function.
  auto callable = gx::ScriptHandlerCallable::store(L, 2);
  cobj->addFrameEventHandler(action, frame, [callable](gx::SPX_Sprite* sprite, const std::string& name, int index) {
    // The name is captured by reference, which holds only as long as call runs this lambda before
    // it returns.
    callable.call([sprite, &name, index](gx::LuaStack* stack) {
      spxManualPushSprite(stack, sprite);
      stack->pushString(name.c_str());
      stack->pushInteger(index);
      // Must equal the number of pushes above; the Lua function receives sprite, name and index in
      // that order.
      return 3;
    });
  });
  return 0;
}

int lua_qd_spx_SPX_Sprite_addClickEventHandler(lua_State* L) {
  gx::SPX_Sprite* cobj = spxManualSelf(L);
  if (!cobj) return spxManualRaise(L, "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addClickEventHandler'\n");
  const int argc = gx::luaArgCount(L);
  if (argc != 1) {
    return luaL_error(L, "'addClickEventHandler' function of SPX_Sprite has wrong number of arguments: %d, was expecting %d\n",
                      argc, 1);
  }
  // The setter is a template argument, so it must take the handler type that receives nothing but
  // the sprite.
  return spxManualSpriteHandler<&gx::SPX_Sprite::addClickEventHandler>(L, cobj);
}

int lua_qd_spx_SPX_Sprite_addLoadedDataEventHandler(lua_State* L) {
  gx::SPX_Sprite* cobj = spxManualSelf(L);
  if (!cobj) return spxManualRaise(L, "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addLoadedDataEventHandler'.");
  const int argc = gx::luaArgCount(L);
  if (argc != 1) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "qd.SPX_Sprite:addLoadedDataEventHandler", argc, 1);
  return spxManualSpriteHandler<&gx::SPX_Sprite::addLoadedDataEventHandler>(L, cobj);
}

int lua_qd_spx_SPX_Sprite_addLoadedImageEventHandler(lua_State* L) {
  gx::SPX_Sprite* cobj = spxManualSelf(L);
  if (!cobj) return spxManualRaise(L, "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addLoadedImageEventHandler'.");
  const int argc = gx::luaArgCount(L);
  if (argc != 1) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "qd.SPX_Sprite:addLoadedImageEventHandler", argc, 1);
  return spxManualSpriteHandler<&gx::SPX_Sprite::addLoadedImageEventHandler>(L, cobj);
}

// Does not use the shared template because its event also carries the elapsed time; Lua gets the
// sprite first, then the time as a number.
int lua_qd_spx_SPX_Sprite_addEachFrameEventHandler(lua_State* L) {
  gx::SPX_Sprite* cobj = spxManualSelf(L);
  if (!cobj) return spxManualRaise(L, "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addEachFrameEventHandler'.");
  const int argc = gx::luaArgCount(L);
  if (argc != 1) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "qd.SPX_Sprite:addEachFrameEventHandler", argc, 1);
  auto callable = gx::ScriptHandlerCallable::store(L, 2);
  cobj->addEachFrameEventHandler([callable](gx::SPX_Sprite* sprite, float elapsed) {
    callable.call([sprite, elapsed](gx::LuaStack* stack) {
      spxManualPushSprite(stack, sprite);
      stack->pushFloat(elapsed);
      return 2;
    });
  });
  return 0;
}

// Lua receives sprite, location and phase. Location and phase are captured by reference, so the
// inner lambda must not outlive the event call.
int lua_qd_spx_SPX_Sprite_addTouchEventHandler(lua_State* L) {
  gx::SPX_Sprite* cobj = spxManualSelf(L);
  if (!cobj) return spxManualRaise(L, "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addTouchEventHandler'.");
  const int argc = gx::luaArgCount(L);
  if (argc != 1) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "qd.SPX_Sprite:addTouchEventHandler", argc, 1);
  auto callable = gx::ScriptHandlerCallable::store(L, 2);
  cobj->addTouchEventHandler([callable](gx::SPX_Sprite* sprite, const gx::Vec2& location, const std::string& phase) {
    callable.call([sprite, &location, &phase](gx::LuaStack* stack) {
      spxManualPushSprite(stack, sprite);
      // The event fires after the registering call, so the state comes from the stack handed in,
      // not from that call's L. The vector counts as one value in the 3 returned below.
      luaconv_push_vec2(stack->luaState(), location);
      stack->pushString(phase.c_str());
      return 3;
    });
  });
  return 0;
}

}  // namespace

int register_qd_spx_manual(lua_State* L) {
  if (!L) return 0;
  // The keys are the names scripts call and differ from the C++ names: addCtrlFrERemoveHaTarget,
  // for example, runs the frame event binding. Renaming a key breaks the scripts that use it.
  gx::luaAddClassFunctions(
      L, kSpxManualSpriteType,
      {{"addCtrlFrERemoveHaTarget", gx::luaGuarded<lua_qd_spx_SPX_Sprite_addFrameEventHandler>},
       {"addCEIntervalHaChenShield", gx::luaGuarded<lua_qd_spx_SPX_Sprite_addClickEventHandler>},
       {"aLoDescDatECloseHLookup", gx::luaGuarded<lua_qd_spx_SPX_Sprite_addLoadedDataEventHandler>},
       {"aLoDNARemoveIEveHanClose", gx::luaGuarded<lua_qd_spx_SPX_Sprite_addLoadedImageEventHandler>},
       {"adHokerEaKFCFraCongEveHan", gx::luaGuarded<lua_qd_spx_SPX_Sprite_addEachFrameEventHandler>},
       {"addHelperToLookupEHHoker", gx::luaGuarded<lua_qd_spx_SPX_Sprite_addTouchEventHandler>}});
  return 0;
}
