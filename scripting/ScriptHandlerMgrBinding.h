#pragma once
#include "scripting/LuaHeaders.h"

namespace gx {

// Registers the usertypes "ScheduleHandlerDelegate" and "ScriptHandlerMgr" and the
// global class "ScriptHandlerMgr" with getInstance, registerScriptHandler,
// unregisterScriptHandler and removeObjectAllHandlers. Returns 1.
int register_script_handler_mgr(lua_State* L);

}  // namespace gx
