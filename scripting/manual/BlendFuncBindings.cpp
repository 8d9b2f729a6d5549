/*
 * Answers "setBlendFunc" calls from Lua on the blending node classes. A call with two arguments is
 * read here as two integers and applied to the node; a call with another argument count is passed
 * on, with its Lua stack untouched, to the function stored for that class. Those stored functions
 * sit in one array shared by the whole process and indexed by the class enum, so the generated
 * registration has to fill a slot before the one-table form can work. Registration code asks for
 * the ready binding by enum value.
 */
#include "scripting/manual/BlendFuncBindings.h"

#include <cstdio>

#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleSystem.h"
#include "base/Color.h"
#include "scene/AtlasNode.h"
#include "scene/DrawNode.h"
#include "scene/LayerColor.h"
#include "scene/MotionStreak.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ToluaGuards.h"

namespace gx {
namespace {

// Indexed by the enum value; static zero initialisation leaves a slot null until the setter fills
// it.
lua_CFunction blendFuncGeneratedSlots[static_cast<int>(LuaBlendFuncClass::Count)] = {};

// T, Cls and classLuaName must name the same class: the cast of self to T rests on the type check
// made with the Lua name, and Cls picks the slot to fall back on.
template <typename T, LuaBlendFuncClass Cls>
int blendFuncBinding(lua_State* L, const char* classLuaName) {
  if (!L) return 0;
  char context[128];
  std::snprintf(context, sizeof context, "%s%s", classLuaName, ":setBlendFunc");
  const int argc = luaArgCount(L);
  // The count leaves out self, so node:setBlendFunc({...}) has argc 1 and goes to the stored
  // function, which does its own check of self.
  if (argc != 2) {
    lua_CFunction generated = blendFuncGeneratedSlots[static_cast<int>(Cls)];
    if (generated) return generated(L);
    return luaRaiseCount(L, kLuaCountFormat1, context, argc, 2);
  }
  auto* self = static_cast<T*>(luaSelfOfType(L, classLuaName));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Self, "tolua_gx_setBlendFunc");
  int32_t src = 0;
  int32_t dst = 0;
  // The numbers are read as signed and then cast, so -1 reaches the node as 4294967295. If either
  // read fails, the node keeps its blend function.
  if (!luaconv_read_int32(L, 2, &src, context) || !luaconv_read_int32(L, 3, &dst, context)) return 0;
  self->setBlendFunc(BlendFunc{static_cast<uint32_t>(src), static_cast<uint32_t>(dst)});
  return 0;
}

// A lua_CFunction takes only the state, so each class needs its own small function to fix the
// template arguments and the name.
int blendFuncDrawNode(lua_State* L) { return blendFuncBinding<DrawNode, LuaBlendFuncClass::DrawNode>(L, "gx.DrawNode"); }
int blendFuncSprite(lua_State* L) { return blendFuncBinding<Sprite, LuaBlendFuncClass::Sprite>(L, "gx.Sprite"); }
int blendFuncLayerColor(lua_State* L) {
  return blendFuncBinding<LayerColor, LuaBlendFuncClass::LayerColor>(L, "gx.LayerColor");
}
int blendFuncSpriteBatchNode(lua_State* L) {
  return blendFuncBinding<SpriteBatchNode, LuaBlendFuncClass::SpriteBatchNode>(L, "gx.SpriteBatchNode");
}
int blendFuncMotionStreak(lua_State* L) {
  return blendFuncBinding<MotionStreak, LuaBlendFuncClass::MotionStreak>(L, "gx.MotionStreak");
}
int blendFuncParticleSystem(lua_State* L) {
  return blendFuncBinding<ParticleSystem, LuaBlendFuncClass::ParticleSystem>(L, "gx.ParticleSystem");
}
int blendFuncParticleBatchNode(lua_State* L) {
  return blendFuncBinding<ParticleBatchNode, LuaBlendFuncClass::ParticleBatchNode>(L, "gx.ParticleBatchNode");
}
int blendFuncAtlasNode(lua_State* L) {
  return blendFuncBinding<AtlasNode, LuaBlendFuncClass::AtlasNode>(L, "gx.AtlasNode");
}

}  // namespace

void setLuaGeneratedBlendFunc(LuaBlendFuncClass cls, lua_CFunction generated) {
  const int i = static_cast<int>(cls);
  // Count itself is outside the array, so passing it, or a value cast from a stray integer,
  // changes nothing.
  if (i >= 0 && i < static_cast<int>(LuaBlendFuncClass::Count)) blendFuncGeneratedSlots[i] = generated;
}

lua_CFunction luaGeneratedBlendFunc(LuaBlendFuncClass cls) {
  const int i = static_cast<int>(cls);
  return i >= 0 && i < static_cast<int>(LuaBlendFuncClass::Count) ? blendFuncGeneratedSlots[i] : nullptr;
}

lua_CFunction blendFuncBindingFor(LuaBlendFuncClass cls) {
  switch (cls) {
    case LuaBlendFuncClass::DrawNode: return luaGuarded<blendFuncDrawNode>;
    case LuaBlendFuncClass::Sprite: return luaGuarded<blendFuncSprite>;
    case LuaBlendFuncClass::LayerColor: return luaGuarded<blendFuncLayerColor>;
    case LuaBlendFuncClass::SpriteBatchNode: return luaGuarded<blendFuncSpriteBatchNode>;
    case LuaBlendFuncClass::MotionStreak: return luaGuarded<blendFuncMotionStreak>;
    case LuaBlendFuncClass::AtlasNode: return luaGuarded<blendFuncAtlasNode>;
    case LuaBlendFuncClass::ParticleSystem: return luaGuarded<blendFuncParticleSystem>;
    case LuaBlendFuncClass::ParticleBatchNode: return luaGuarded<blendFuncParticleBatchNode>;
    default: return nullptr;
  }
}

}  // namespace gx
