#pragma once
// The hand-written additions to the widget and video classes and the steps that bring
// the UI and extension modules into a Lua state.
struct lua_State;

namespace gx {

// The widgets' Lua-function listeners, margins and paddings, the edit box's script
// handler. Classes no module registered are skipped. Returns 0.
int register_ui_manual(lua_State* L);
// "addEventListener" of "gxexp.VideoPlayer". Returns 0.
int register_video_manual(lua_State* L);
// "create", "registerScriptHandler" and "clone" of "gx.EventListenerFocus".
void register_focus_listener_manual(lua_State* L);
// When the global table exists: the generated "gxui" module, its hand-written
// functions, the video module and its listener, then the focus listener. Returns 1.
int register_ui_modules(lua_State* L);
// When the global table exists: the generated extension module. Returns 1.
int register_extension_modules(lua_State* L);

}  // namespace gx
