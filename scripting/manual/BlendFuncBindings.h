#pragma once
// "setBlendFunc" with two plain numbers (src, dst) on the node classes that blend;
// every other argument count goes to the class's generated one-table binding, which
// the generated registration puts into the class's slot here.
struct lua_State;
typedef int (*lua_CFunction)(lua_State* L);

namespace gx {

enum class LuaBlendFuncClass : int {
  DrawNode = 0,
  Sprite,
  LayerColor,
  ParticleSystem,
  SpriteBatchNode,
  MotionStreak,
  AtlasNode,
  ParticleBatchNode,
  Count
};

// The generated "setBlendFunc" of the class (null empties the slot). While a slot is
// empty, the two-number form still works and other counts raise the count error.
void setLuaGeneratedBlendFunc(LuaBlendFuncClass cls, lua_CFunction generated);
lua_CFunction luaGeneratedBlendFunc(LuaBlendFuncClass cls);

// The hand-written "setBlendFunc" of the class; null for a class this program has
// no engine class for.
lua_CFunction blendFuncBindingFor(LuaBlendFuncClass cls);

}  // namespace gx
