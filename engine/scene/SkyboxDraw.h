#pragma once
// What the sky-box background brush and the Skybox node draw alike: the sky-box
// program's state and the indexed draw of their position buffer.
#include <cstdint>

namespace gx {

class GLProgramState;

// A new autoreleased program state of the built-in sky-box program with its
// "a_position" attribute set up: 3 floats a vertex from a bound buffer. Null, with a
// log line naming `who`, when the program is missing.
GLProgramState* createSkyboxProgramState(const char* who);

// Draws `indexCount` byte indices from the buffers as triangles, position only,
// and leaves both buffer bindings at 0.
void drawSkyboxElements(uint32_t vertexBuffer, uint32_t indexBuffer, int indexCount);

}  // namespace gx
