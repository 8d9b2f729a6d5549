#include "SkinManualBindings.h"

#include "ScriptHandlerCallable.h"
#include "fx/SkinNode.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaStack.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace {

int skinManualNullObject(lua_State* L, const char* binding) {
  return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, binding);
}

int lua_qd_skin_SkinNode_setEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return skinManualNullObject(L, "lua_qd_skin_SkinNode_setEventListener");
  if (lua_gettop(L) != 2) return 0;
  // Both callables share the id: the node drops the event one, then calls the release
  // one, which forgets the id.
  auto callable = tolvik::ScriptHandlerCallable::store(L, 2);
  cobj->setEventListener(
      [callable](const char* event, const char* argument) {
        callable.call([event, argument](gx::LuaStack* stack) {
          stack->pushString(event);
          stack->pushString(argument);
          return 2;
        });
      },
      [callable] { callable.release(); });
  return 0;
}

}  // namespace

int register_qd_skin_manual(lua_State* L) {
  if (!L) return 0;
  gx::luaAddClassFunctions(L, "gx.VMSkinNodeInfo",
                           {{"setEKOHelperLiGate", gx::luaGuarded<lua_qd_skin_SkinNode_setEventListener>}});
  return 0;
}
