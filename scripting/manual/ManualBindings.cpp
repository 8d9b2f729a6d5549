/*
 * Hands the hand-written bindings to the Lua engine's registration steps: three core steps get
 * their registrar directly, the other bindings through their own install functions. No Lua state
 * is needed here, as registrars receive theirs when they run.
 */
#include "scripting/manual/ManualBindings.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/GLNode.h"
#include "scripting/manual/LuaAudioEngine.h"
#include "scripting/manual/LuaWebSocket.h"
#include "scripting/manual/LuaXmlHttpRequest.h"
#include "scripting/manual/ManualRegistration.h"
#include "scripting/manual/MathHelpers.h"
#include "scripting/manual/PlatformBridge.h"

namespace gx {

void installManualLuaBindings() {
  setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  setLuaCoreRegistrar(LuaCoreStep::Utils, register_cc_utils);
  setLuaCoreRegistrar(LuaCoreStep::MathHelpers, register_math_helpers);
  installGLNodeBindings();
  installPlatformBridge();
  installLuaWebSocket();
  installLuaXmlHttpRequest();
  installLuaAudioEngine();
}

}  // namespace gx
