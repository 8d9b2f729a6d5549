#pragma once
// Module "gx" with the generated core classes, run as the first registration step of
// every Lua state the engine opens.

namespace gx {

// Installs the generated modules: register_core_module as the core-module step,
// register_experimental_module as the "gxexp" step, register_gxaudio_module as the
// audio step of the engine modules, and register_audio_module as the source of the
// "gxexp" audio classes. Call once at
// program start (before the Lua engine is first requested) and in tests that need them.
void installLuaCoreModule();

}  // namespace gx
