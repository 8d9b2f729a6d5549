#pragma once
// The engine on a headless GL context, for targets that load textures, lay out
// text or draw: set up once per process, shared by every input.
#include <string>

namespace fuzzengine {

// Opens the context (exits with a message naming `target` when it cannot), starts
// the render state, gathers small GPU limits (with 32-bit element indices when
// `elementIndexUint`), makes an empty temporary folder the default bundle
// (removed at exit) and creates the texture cache. Returns the bundle folder,
// ending in '/'.
const std::string& startHeadlessEngine(const char* target, bool elementIndexUint = false);

// Writes an 8 x 8 picture of four colour quarters (PNG) for inputs to name as a
// sheet or tileset, and keeps its texture in the cache for the whole run, so it
// is not read again for every input; exits when it cannot.
void writePicture(const std::string& path);

// After each input: drains the autorelease pool and drops the textures nothing
// holds, so no state grows from one input to the next.
void finishInput();

}  // namespace fuzzengine
