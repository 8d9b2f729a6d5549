#include "scripting/manual/ManualBindings.h"

#include "scripting/manual/GLNode.h"
#include "scripting/manual/LuaAudioEngine.h"
#include "scripting/manual/LuaWebSocket.h"
#include "scripting/manual/LuaXmlHttpRequest.h"
#include "scripting/manual/PlatformBridge.h"

namespace gx {

void installManualLuaBindings() {
  installGLNodeBindings();
  installPlatformBridge();
  installLuaWebSocket();
  installLuaXmlHttpRequest();
  installLuaAudioEngine();
}

}  // namespace gx
