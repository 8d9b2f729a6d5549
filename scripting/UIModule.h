#pragma once
// Module "gxui": the generated widget classes, run as the UI step of the engine
// modules; the extension module's control button, run as the extension step.

namespace gx {

// Installs register_ui_module as the UI step and register_extension_module as the
// extension step. Call once at program start (before the Lua engine is first
// requested) and in tests that need the modules.
void installLuaUIModule();

}  // namespace gx
