/*
 * Holds a pass's program state and vertex attribute binding and puts them into effect around a
 * draw. bind sets the attributes, then the program and its uniforms, then the render state; unbind
 * must follow the draw to undo the render state and the attributes. Both held objects are
 * reference-counted: the setters retain the new one and release the old, and the destructor
 * releases what is left.
 */
#include "renderer/Pass.h"

#include <new>

#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Technique.h"
#include "renderer/Texture2D.h"
#include "renderer/VertexAttribBinding.h"
#include "scene/Node.h"

namespace gx {

Pass* Pass::create(Technique* parent) {
  auto* pass = new (std::nothrow) Pass();
  if (!pass) return nullptr;
  pass->setParent(parent);
  pass->autorelease();
  return pass;
}

Pass* Pass::createWithGLProgramState(Technique* parent, GLProgramState* programState) {
  Pass* pass = create(parent);
  if (pass) pass->setGLProgramState(programState);
  return pass;
}

Pass::~Pass() {
  if (glProgramState_) glProgramState_->release();
  if (vertexAttribBinding_) vertexAttribBinding_->release();
}

void Pass::setGLProgramState(GLProgramState* programState) {
  if (glProgramState_ == programState) return;
  // Retained before the old one is released, so that a new state kept alive only through the old
  // one survives the swap.
  if (programState) programState->retain();
  if (glProgramState_) glProgramState_->release();
  glProgramState_ = programState;
  hashDirty_ = true;
}

void Pass::setVertexAttribBinding(VertexAttribBinding* binding) {
  if (vertexAttribBinding_ == binding) return;
  if (binding) binding->retain();
  if (vertexAttribBinding_) vertexAttribBinding_->release();
  vertexAttribBinding_ = binding;
}

void Pass::bind(const Mat4& modelView) { bind(modelView, true); }

// With bindAttributes false, the caller must already have the vertex attributes in place.
void Pass::bind(const Mat4& modelView, bool bindAttributes) {
  if (bindAttributes && vertexAttribBinding_) vertexAttribBinding_->bind();
  GLProgramState* state = glProgramState_;
  if (!state) {
    // A pass without its own state draws with its material's target node's. Scripts
    // can hang a pass under any render state, so the chain's kinds are checked.
    auto* technique = dynamic_cast<Technique*>(getParent());
    auto* material = technique ? dynamic_cast<Material*>(technique->getParent()) : nullptr;
    if (material && material->getTarget()) state = material->getTarget()->getGLProgramState();
  }
  // Without any program state only the render state is bound.
  if (state) {
    state->applyGLProgram(modelView);
    state->applyUniforms();
  }
  RenderState::bind(this);
}

void Pass::unbind() {
  RenderState::StateBlock::restore(0);
  if (vertexAttribBinding_) vertexAttribBinding_->unbind();
}

// Combines program name, texture name and state block hash by XOR, with fixed values for a missing
// texture or block. Program 3 and texture 5 without a block give 3 ^ 5 = 6, then 6 ^ 0x12345678 =
// 0x1234567E.
uint32_t Pass::getHash() {
  GLProgram* program = glProgramState_ ? glProgramState_->getGLProgram() : nullptr;
  GLuint programName = program ? program->getProgram() : 0;
  Texture2D* texture = getTexture();
  GLuint textureName = texture ? texture->getName() : 0xFFFFFFFFu;
  hash_ = programName ^ textureName ^ (state_ ? state_->getHash() : 0x12345678u);
  hashDirty_ = false;
  return hash_;
}

Pass* Pass::clone() const {
  auto* pass = new (std::nothrow) Pass();
  if (!pass) return nullptr;
  RenderState::cloneInto(pass);
  // The copy takes a clone of the program state, while the vertex binding below is shared and
  // retained by both passes.
  if (glProgramState_) pass->setGLProgramState(glProgramState_->clone());
  pass->setVertexAttribBinding(vertexAttribBinding_);
  pass->autorelease();
  return pass;
}

}  // namespace gx
