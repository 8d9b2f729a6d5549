// The hand-written functions of "gx.Sprite3D" and "gx.Bundle3D": the two-number
// setBlendFunc, getAABB, createAsync and getTrianglesList.
#include <cstdint>
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "3d/Bundle3D.h"
#include "3d/Sprite3D.h"
#include "base/Color.h"
#include "gx_3d_bindings.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaStack.h"
#include "scripting/ToluaGuards.h"

namespace gx {
namespace {

const char kSprite3DLuaType[] = "gx.Sprite3D";

// (src, dst) numbers set the blend function and return the sprite; every other call is
// the generated binding's, which takes a blend-function table.
int lua3dSpriteSetBlendFunc(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc != 2) return lua_gx_3d_Sprite3D_setBlendFunc(L);
  auto* self = static_cast<Sprite3D*>(luaSelfOfType(L, kSprite3DLuaType));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_setBlendFunc");
  int32_t src = 0;
  int32_t dst = 0;
  if (!luaconv_read_int32(L, 2, &src, "gx.Sprite3D:setBlendFunc") ||
      !luaconv_read_int32(L, 3, &dst, "gx.Sprite3D:setBlendFunc"))
    return 0;
  self->setBlendFunc(BlendFunc{static_cast<uint32_t>(src), static_cast<uint32_t>(dst)});
  lua_settop(L, 1);
  return 1;
}

// A Lua-owned copy: a pointer into the sprite would dangle once the sprite is gone.
int lua3dSpriteGetAABB(lua_State* L) {
  auto* self = static_cast<Sprite3D*>(luaSelfOfType(L, kSprite3DLuaType));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_3d_Sprite3D_getAABB");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, "gx.Sprite3D:getAABB", argc, 0);
  return luaPush3DOwnedAABB(L, self->getAABB());
}

// Calls the handler once with the sprite, then releases its id. A completion that
// arrives after its state went calls nothing: the id died with the state.
void lua3dSpriteAsyncDone(uint32_t stackId, int handler, Sprite3D* sprite) {
  LuaStack* stack = luaLiveEngineStack(stackId);
  if (!stack) return;
  lua_State* S = stack->luaState();
  const int top = lua_gettop(S);
  luaconv_push_object(S, kSprite3DLuaType, sprite);
  stack->callHandler(handler, 1);
  lua_settop(S, top);
  stack->removeHandlerRef(handler);
}

int lua3dSpriteCreateAsync(lua_State* L) {
  const int argc = luaArgCount(L);
  std::string model;
  std::string texture;
  const bool paths = (argc == 2 || argc == 3) && lua_type(L, 2) == LUA_TSTRING &&
                     (argc == 2 || lua_type(L, 3) == LUA_TSTRING) &&
                     luaconv_read_std_string(L, 2, &model, "gx.Sprite3D:createAsync") &&
                     (argc == 2 || luaconv_read_std_string(L, 3, &texture, "gx.Sprite3D:createAsync"));
  if (!paths) return luaRaiseCount(L, kLuaCountFormat4, "gx.Sprite3D:createAsync", argc, 3);
  // The handler is stored last: nothing after it can fail and keep its function.
  int handler = 0;
  if (!luaconv_read_handler(L, argc + 1, &handler) || handler == 0)
    return luaRaiseCount(L, kLuaCountFormat4, "gx.Sprite3D:createAsync", argc, 3);
  const uint32_t stackId = luaEngineStackId(L);
  auto done = [stackId, handler](Sprite3D* sprite, void*) { lua3dSpriteAsyncDone(stackId, handler, sprite); };
  if (argc == 2) {
    Sprite3D::createAsync(model, done, nullptr);
  } else {
    Sprite3D::createAsync(model, texture, done, nullptr);
  }
  lua_settop(L, 1);
  return 1;
}

int lua3dBundleGetTrianglesList(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat3, "gx.Bundle3D:getTrianglesList", argc, 1);
  std::string path;
  if (!luaconv_read_std_string(L, 2, &path, "gx.Bundle3D:getTrianglesList"))
    return luaRaiseBadArguments(L, "lua_gx_3d_Bundle3D_getTrianglesList");
  luaconv_push_std_vector_vec3(L, Bundle3D::getTrianglesList(path));
  return 1;
}

// Runs `add` with the class table of `luaType` on top, when that class is registered.
template <typename Add>
void lua3dWithClassTable(lua_State* L, const char* luaType, Add add) {
  lua_pushstring(L, luaType);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) add();
  lua_pop(L, 1);
}

}  // namespace

void register_3d_manual_functions(lua_State* L) {
  lua3dWithClassTable(L, kSprite3DLuaType, [L] {
    luaClassFunction(L, "setBlendFunc", luaGuarded<lua3dSpriteSetBlendFunc>);
    luaClassFunction(L, "getAABB", luaGuarded<lua3dSpriteGetAABB>);
    luaClassFunction(L, "createAsync", luaGuarded<lua3dSpriteCreateAsync>);
  });
  lua3dWithClassTable(L, "gx.Bundle3D", [L] {
    luaClassFunction(L, "getTrianglesList", luaGuarded<lua3dBundleGetTrianglesList>);
  });
}

}  // namespace gx
