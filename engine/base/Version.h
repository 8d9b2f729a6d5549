#pragma once

namespace gx {

// The engine's version text, as the console and scripts report it.
const char* gxVersion();

}  // namespace gx
