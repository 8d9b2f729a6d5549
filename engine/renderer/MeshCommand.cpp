/*
 * Issues the GL calls for one indexed mesh. The init forms record the geometry and choose the
 * mode; afterwards a non-null material_ is what selects drawing by passes. A lone command goes
 * through execute, which binds and unbinds its own buffers, while a run needs preBatchDraw first,
 * batchDraw for its commands and postBatchDraw last. Both routes meet in drawWithState, which is
 * told whether the attributes are already applied. The material, program state and state block are
 * not retained, so they must outlive the drawing.
 */
#include "renderer/MeshCommand.h"

#include <xxhash.h>

#include <cstring>

#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Material.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"

namespace gx {

MeshCommand::MeshCommand() { type_ = Type::MESH_COMMAND; }
MeshCommand::~MeshCommand() = default;

void MeshCommand::init(float globalZOrder, Material* material, GLuint vertexBuffer, GLuint indexBuffer,
                       GLenum primitive, GLenum indexFormat, int64_t indexCount, const Mat4& mv, uint32_t flags) {
  initGeometry(globalZOrder, vertexBuffer, indexBuffer, primitive, indexFormat, indexCount, mv, flags);
  material_ = material;
}

void MeshCommand::init(float globalZOrder, GLuint textureID, GLProgramState* glProgramState,
                       RenderState::StateBlock* stateBlock, GLuint vertexBuffer, GLuint indexBuffer,
                       GLenum primitive, GLenum indexFormat, int64_t indexCount, const Mat4& mv, uint32_t flags) {
  initGeometry(globalZOrder, vertexBuffer, indexBuffer, primitive, indexFormat, indexCount, mv, flags);
  // Clears what an earlier init with a material may have left, since a non-null value would select
  // the pass route.
  material_ = nullptr;
  textureID_ = textureID;
  alphaTextureID_ = 0;
  glProgramState_ = glProgramState;
  stateBlock_ = stateBlock;
}

void MeshCommand::initGeometry(float globalZOrder, GLuint vertexBuffer, GLuint indexBuffer, GLenum primitive,
                               GLenum indexFormat, int64_t indexCount, const Mat4& mv, uint32_t flags) {
  RenderCommand::init(globalZOrder, mv, flags);
  globalOrder_ = globalZOrder;
  set3D(true);
  vertexBuffer_ = vertexBuffer;
  indexBuffer_ = indexBuffer;
  primitive_ = primitive;
  indexFormat_ = indexFormat;
  indexCount_ = indexCount;
  mv_ = mv;
}

void MeshCommand::genMaterialID(GLuint texID, void* glProgramState, GLuint vertexBuffer, GLuint indexBuffer,
                                BlendFunc blend) {
  struct {
    GLuint texture;
    const void* programState;
    GLuint vertexBuffer;
    GLuint indexBuffer;
    uint32_t src;
    uint32_t dst;
  } record;
  // The hash covers the raw bytes of the record, padding included. Where pointers take 8 bytes, 4
  // bytes of padding follow the texture, and left unzeroed they could give equal inputs different
  // ids.
  std::memset(&record, 0, sizeof(record));
  record.texture = texID;
  record.programState = glProgramState;
  record.vertexBuffer = vertexBuffer;
  record.indexBuffer = indexBuffer;
  record.src = blend.src;
  record.dst = blend.dst;
  materialID_ = XXH32(&record, sizeof(record), 0);
}

void MeshCommand::applyRenderState() {
  GL::bindTexture2D(textureID_);
  GL::bindTexture2DN(1, alphaTextureID_);
  if (stateBlock_) stateBlock_->bind();
}

void MeshCommand::preBatchDraw() {
  if (material_) return;
  gl::Api& api = gl::api();
  // Bound before the attributes are applied, because a GL attribute pointer refers to the array
  // buffer bound at the moment it is set.
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  if (glProgramState_) glProgramState_->applyAttributes(true);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
}

void MeshCommand::drawElements() {
  // With an index buffer bound, the null pointer means offset 0, so drawing starts at the buffer's
  // first index.
  gl::api().drawElements(primitive_, static_cast<GLsizei>(indexCount_), indexFormat_, nullptr);
  Renderer::countDraw(1, indexCount_);
}

void MeshCommand::drawWithState(bool attributesBound) {
  if (material_) {
    // A material without a current technique draws nothing, but the depth test step below still
    // runs.
    if (Technique* technique = material_->getTechnique()) {
      for (Pass* pass : technique->getPasses()) {
        pass->bind(mv_);
        drawElements();
        // Undone before the next pass binds, so that one pass's render state does not carry over
        // into another.
        pass->unbind();
      }
    }
  } else {
    if (glProgramState_) {
      // A batch binds the attributes once in preBatchDraw; only the program is applied here.
      if (attributesBound) glProgramState_->applyGLProgram(mv_);
      else glProgramState_->apply(mv_);
    }
    applyRenderState();
    drawElements();
  }
  restoreDepthTestFor2D();
}

void MeshCommand::batchDraw() { drawWithState(true); }

void MeshCommand::postBatchDraw() {
  if (material_) return;
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  RenderState::StateBlock::restore(0);
}

void MeshCommand::execute() {
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // False because no preBatchDraw ran: apply has to set up the attributes as well as the program.
  drawWithState(false);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

void MeshCommand::restoreDepthTestFor2D() {
  Camera* camera = Camera::getVisitingCamera();
  if (!camera || camera->getCameraFlag() == 2) return;
  gl::api().disable(GL_DEPTH_TEST);
  // The default block is changed along with GL, so that its depth test setting agrees with the
  // call above.
  if (RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState()) defaults->setDepthTest(false);
}

}  // namespace gx
