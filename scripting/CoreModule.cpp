/*
 * Connects the generated binding functions to the hook slots through which the engine reaches
 * them. No Lua state is passed in here; the registrars receive theirs when the steps are run.
 */
#include "scripting/CoreModule.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/auto/audioengine/audioengine_bindings.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/auto/gxexp/gxexp_bindings.h"
#include "scripting/auto/gxaudio/gxaudio_bindings.h"
#include "scripting/manual/BlendFuncBindings.h"
#include "scripting/manual/LuaAudioEngine.h"

namespace gx {

void installLuaCoreModule() {
  setLuaCoreRegistrar(LuaCoreStep::CoreModule, register_core_module);
  setLuaCoreRegistrar(LuaCoreStep::ExperimentalModule, register_experimental_module);
  // The hand-written two-number setBlendFunc hands the one-table form to these.
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::DrawNode, lua_gx_DrawNode_setBlendFunc);
  // Each enum value has to go with the binding of the same class. The bindings share one function
  // type, so the compiler would accept a swapped pair.
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::AtlasNode, lua_gx_AtlasNode_setBlendFunc);
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::LayerColor, lua_gx_LayerColor_setBlendFunc);
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::Sprite, lua_gx_Sprite_setBlendFunc);
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::SpriteBatchNode, lua_gx_SpriteBatchNode_setBlendFunc);
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::ParticleSystem, lua_gx_ParticleSystem_setBlendFunc);
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::MotionStreak, lua_gx_MotionStreak_setBlendFunc);
  setLuaGeneratedBlendFunc(LuaBlendFuncClass::ParticleBatchNode, lua_gx_ParticleBatchNode_setBlendFunc);
  // This fills the step that register_engine_modules runs first. register_audio_module goes
  // through a setter of its own and is not part of that sequence.
  setLuaEngineRegistrar(LuaEngineStep::AudioModule, register_gxaudio_module);
  setLuaAudioModuleRegistrar(register_audio_module);
}

}  // namespace gx
