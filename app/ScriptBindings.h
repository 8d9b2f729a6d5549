#pragma once
// The engine's script bindings the shell's Lua start-up registers: installed once,
// before the first Lua state opens (Tolvik::run opens it).
namespace tolvik {

// The generated core module "gx", the generated widget module "gxui" and every hand-written binding ("gl",
// "gx.GLNode", "gx.DrawPrimitives", "LuaObjcBridge", "gx.WebSocket",
// "gx.XMLHttpRequest", the audio engine's members).
void installScriptBindings();

}  // namespace tolvik
