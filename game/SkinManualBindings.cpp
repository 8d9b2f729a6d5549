/*
 * Adds the Lua methods that take a script function to the skin node, preloader and effect classes.
 * A binding typically checks the object in slot 1, then the argument count, stores the function as
 * a ScriptHandlerCallable and hands the native side a lambda that pushes the values and calls it.
 * A wrong argument count returns before anything is stored. What differs is how long the handler
 * lives: until a release call, the last report, a single call, or the end of its last copy.
 */
#include "SkinManualBindings.h"

#include <functional>
#include <string>
#include <vector>

#include "FxScriptSupport.h"
#include "fx/SkinNode.h"
#include "fx/SkinPreloader.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerCallable.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace {

int skinManualNullObject(lua_State* L, const char* binding) {
  return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, binding);
}

int lua_qd_skin_SkinNode_setEventListener(lua_State* L) {
  // The cast itself checks nothing, so the type name passed here has to belong to the class being
  // cast to.
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_SkinNode_setEventListener");
  // The object counts as slot 1, so 2 means one argument after the colon.
  if (lua_gettop(L) != 2) return 0;
  // Both callables share the id: the node drops the event one, then calls the release
  // one, which forgets the id.
  auto callable = gx::ScriptHandlerCallable::store(L, 2);
  // Both lambdas capture the callable by value, as the local one is gone once this binding
  // returns.
  cobj->setEventListener(
      [callable](const char* event, const char* argument) {
        // The number returned is the count of values pushed; the two have to stay equal.
        callable.call([event, argument](gx::LuaStack* stack) {
          stack->pushString(event);
          stack->pushString(argument);
          return 2;
        });
      },
      [callable] { callable.release(); });
  return 0;
}

gx::SkinPreloader* skinManualPreloader(lua_State* L) {
  auto* cobj = static_cast<gx::SkinPreloader*>(gx::luaSelfOfType(L, "gx.CloseSkinPreloaderAlt"));
  // Only the current preloader is accepted. A script that still holds another one gets the null
  // object error, and the comparison itself does not dereference the pointer.
  return cobj == gx::SkinPreloader::getInstance() ? cobj : nullptr;
}

int lua_qd_skin_SkinPreloader_preload(lua_State* L) {
  gx::SkinPreloader* cobj = skinManualPreloader(L);
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_SkinPreloader_preload");
  if (lua_gettop(L) != 3) return 0;
  // Names that do not convert leave the list empty or partial.
  std::vector<std::string> names;
  luaconv_read_std_vector_string(L, 2, &names, "gx.CloseSkinPreloaderAlt:preload");
  // The preloader keeps the callable while the preload waits and runs, and drops its
  // last copy after the final report, so the id goes with it.
  auto callable = gx::ScriptHandlerCallable::store(L, 3);
  cobj->preload(names, [callable](int done, int total) {
    // The second argument of call marks the last report: 2 of 3 is not the last, 3 of 3 is, and so
    // is 0 of 0.
    callable.call(
        [done, total](gx::LuaStack* stack) {
          stack->pushInteger(done);
          stack->pushInteger(total);
          return 2;
        },
        done >= total);
  });
  return 0;
}

int lua_qd_skin_SkinPreloader_add(lua_State* L) {
  gx::SkinPreloader* cobj = skinManualPreloader(L);
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_SkinPreloader_add");
  if (lua_gettop(L) != 3) return 0;
  std::string name;
  luaconv_read_std_string(L, 2, &name, "gx.CloseSkinPreloaderAlt:add");
  // OneShot is for a handler called a single time, so no last-report flag is passed as in preload.
  auto callable = gx::ScriptHandlerCallable::store(L, 3, gx::ScriptHandlerCallable::Kind::OneShot);
  cobj->add(name, [callable] { callable.call([](gx::LuaStack*) { return 0; }); });
  return 0;
}

// Static: slot 1 is not read, so a colon and a dot both work.
int lua_qd_skin_FxEffect_checkExistAndDownload(lua_State* L) {
  if (lua_gettop(L) != 3) return 0;
  std::string name;
  luaconv_read_std_string(L, 2, &name, "gx.KFCFxEffectToday:checkExistAndDownload");
  auto callable = gx::ScriptHandlerCallable::store(L, 3, gx::ScriptHandlerCallable::Kind::OneShot);
  // The lambda owns a copy of the callable, so the answer may come after this binding has
  // returned.
  gx::fx::FxEffect::checkExistAndDownload(name, [callable](bool present) {
    callable.call([present](gx::LuaStack* stack) {
      stack->pushBoolean(present);
      return 1;
    });
  });
  return 0;
}

gx::fx::FxEffect* skinManualEffect(lua_State* L) {
  // Callers have to test the result for null before using it.
  return static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
}

// The effect keeps the callable until it is replaced or the effect goes; the id goes
// with its last copy.
std::function<void()> skinManualPlainCallBack(lua_State* L, int index) {
  // The function is stored while its stack slot is still valid. The lambda then carries the
  // callable and not the Lua state, which it would otherwise have to trust at a later time.
  auto callable = gx::ScriptHandlerCallable::store(L, index);
  return [callable] { callable.call([](gx::LuaStack*) { return 0; }); };
}

int lua_qd_skin_FxEffect_insertCallBack(lua_State* L) {
  gx::fx::FxEffect* cobj = skinManualEffect(L);
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_FxEffect_insertCallBack");
  if (lua_gettop(L) != 3) return 0;
  int32_t frame = 0;
  // The frame is converted before the function is stored, so a bad frame raises the error without
  // leaving a handler reference behind.
  if (!luaconv_read_int32(L, 2, &frame, "gx.KFCFxEffectToday:insertCallBack")) {
    return gx::luaRaiseBadArguments(L, "lua_qd_skin_FxEffect_insertCallBack", "gx.KFCFxEffectToday:insertCallBack",
                                    "int,function");
  }
  cobj->insertCallBack(frame, skinManualPlainCallBack(L, 3));
  return 0;
}

int lua_qd_skin_FxEffect_setEndCallBack(lua_State* L) {
  gx::fx::FxEffect* cobj = skinManualEffect(L);
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_FxEffect_setEndCallBack");
  if (lua_gettop(L) != 2) return 0;
  // The helper reads slot 2 here and slot 3 in insertCallBack, where the frame number comes first.
  cobj->setEndCallBack(skinManualPlainCallBack(L, 2));
  return 0;
}

int lua_qd_skin_FxEffect_setShakeCallBack(lua_State* L) {
  gx::fx::FxEffect* cobj = skinManualEffect(L);
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_FxEffect_setShakeCallBack");
  if (lua_gettop(L) != 2) return 0;
  // The plain helper does not fit here, because this handler receives the shake value as its one
  // argument.
  auto callable = gx::ScriptHandlerCallable::store(L, 2);
  cobj->setShakeCallBack([callable](float shake) {
    callable.call([shake](gx::LuaStack* stack) {
      stack->pushFloat(shake);
      return 1;
    });
  });
  return 0;
}

}  // namespace

int register_qd_skin_manual(lua_State* L) {
  // Without a state nothing is registered; the result is 0 in either case and tells the caller
  // nothing.
  if (!L) return 0;
  // The key is the name scripts call and differs from the native method's name. Scripts depend on
  // its exact spelling, so it cannot be changed on this side alone.
  gx::luaAddClassFunctions(L, "gx.VMSkinNodeInfo",
                           {{"setEKOHelperLiGate", gx::luaGuarded<lua_qd_skin_SkinNode_setEventListener>}});
  gx::luaAddClassFunctions(L, "gx.CloseSkinPreloaderAlt",
                           {{"preload", gx::luaGuarded<lua_qd_skin_SkinPreloader_preload>},
                            {"add", gx::luaGuarded<lua_qd_skin_SkinPreloader_add>}});
  // The Lua type name for ScriptFxEffect is recorded only when adding these functions reports
  // success.
  if (gx::luaAddClassFunctions(L, "gx.KFCFxEffectToday",
                               {{"cheDDAExAndActionDDDA", gx::luaGuarded<lua_qd_skin_FxEffect_checkExistAndDownload>},
                                {"inYourFlagVMCalBac", gx::luaGuarded<lua_qd_skin_FxEffect_insertCallBack>},
                                {"sEnBeingCalChildrenBacNet", gx::luaGuarded<lua_qd_skin_FxEffect_setEndCallBack>},
                                {"seSNBACaVMBacClose", gx::luaGuarded<lua_qd_skin_FxEffect_setShakeCallBack>}})) {
    // Effects that scripts make with "new" carry the effect's Lua type wherever they are pushed.
    gx::LuaTypeNames::instance().add<tolvik::ScriptFxEffect>("KFCFxEffectToday", "gx.KFCFxEffectToday");
  }
  return 0;
}
