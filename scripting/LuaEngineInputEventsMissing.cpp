// Stand-in while the engine has no touch, event and acceleration types: input
// events reach no script. Replaced by LuaEngineInputEvents.cpp once they exist.
#include "scripting/LuaEngine.h"

namespace gx {

int LuaEngine::handleTouchEvent(void*) { return 0; }
int LuaEngine::handleTouchesEvent(void*) { return 0; }
int LuaEngine::handleAccelerometerEvent(void*) { return 0; }
int LuaEngine::handleListenerEvent(int, LuaHandlerEventData*) { return 0; }

}  // namespace gx
