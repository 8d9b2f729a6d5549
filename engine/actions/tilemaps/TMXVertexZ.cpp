/*
 * Reads a layer's vertex z from its properties: a number is handed back to the caller, while
 * "automatic" puts an alpha-tested program on the node and sets its threshold.
 */
#include "actions/tilemaps/TMXVertexZ.h"

#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "scene/Node.h"

namespace gx {
namespace tmx {

bool applyVertexZProperty(Node* layer, const ValueMap& properties, int* vertexZValue) {
  auto it = properties.find("gx_vertexz");
  if (it == properties.end()) return false;
  if (it->second.asString() != "automatic") {
    *vertexZValue = it->second.asInt();
    return false;
  }
  GLProgramState* state = GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColorAlphaTest);
  // Still true: the answer tells that automatic mode was asked for, even if the program is not
  // available.
  if (!state) return true;
  layer->setGLProgramState(state);
  GLProgram* program = state->getGLProgram();
  if (!program) return true;
  auto alpha = properties.find("gx_alpha_func");
  const float threshold = alpha != properties.end() ? alpha->second.asFloat() : 0.0f;
  const GLint location = program->getUniformLocationForName("GX_alpha_value");
  // GL sets uniforms on the program in use, so this comes first.
  program->use();
  program->setUniformLocationWith1f(location, threshold);
  return true;
}

}  // namespace tmx
}  // namespace gx
