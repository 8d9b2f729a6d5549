#pragma once
// Module "gx" with the generated core classes, run as the first registration step of
// every Lua state the engine opens.

namespace gx {

// Installs register_core_module as the core-module step; call once at program start
// (before the Lua engine is first requested) and in tests that need module "gx".
void installLuaCoreModule();

}  // namespace gx
