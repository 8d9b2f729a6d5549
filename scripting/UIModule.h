#pragma once
// Module "gxui" with its hand-written functions and the video player, run as the UI
// step of the engine modules; the extension module's control button, run as the
// extension step.

namespace gx {

// Installs register_ui_modules as the UI step and register_extension_modules as the
// extension step. Call once at program start (before the Lua engine is first
// requested) and in tests that need the modules.
void installLuaUIModule();

}  // namespace gx
