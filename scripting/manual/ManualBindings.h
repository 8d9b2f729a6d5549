#pragma once
// Installs every hand-written binding of this folder in its registration step;
// the program calls it once before the Lua engine starts.
namespace gx {

void installManualLuaBindings();

}  // namespace gx
