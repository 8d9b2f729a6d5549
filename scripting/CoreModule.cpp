#include "scripting/CoreModule.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/auto/audioengine/audioengine_bindings.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/auto/gxaudio/gxaudio_bindings.h"
#include "scripting/manual/LuaAudioEngine.h"

namespace gx {

void installLuaCoreModule() {
  setLuaCoreRegistrar(LuaCoreStep::CoreModule, register_core_module);
  setLuaEngineRegistrar(LuaEngineStep::AudioModule, register_gxaudio_module);
  setLuaAudioModuleRegistrar(register_audio_module);
}

}  // namespace gx
