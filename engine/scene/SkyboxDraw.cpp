/*
 * Fetches the cached sky-box program into a fresh state and issues the indexed draw of its
 * triangles, using the same three-float position layout in both.
 */
#include "scene/SkyboxDraw.h"

#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"

namespace gx {

GLProgramState* createSkyboxProgramState(const char* who) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::Skybox3D);
  if (!program) {
    log("%s: the sky box program is missing", who);
    return nullptr;
  }
  GLProgramState* state = GLProgramState::create(program);
  if (!state) return nullptr;
  // The null pointer means offset 0 in the bound vertex buffer, not client memory.
  state->setVertexAttribPointer("a_position", 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  return state;
}

void drawSkyboxElements(uint32_t vertexBuffer, uint32_t indexBuffer, int indexCount) {
  gl::Api& api = gl::api();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION);
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  // Byte indices can address at most 256 vertices, 0 to 255. The null pointer is again an offset,
  // here into the bound index buffer.
  api.drawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_BYTE, nullptr);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace gx
