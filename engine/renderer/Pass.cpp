#include "renderer/Pass.h"

#include <new>

#include "renderer/Material.h"
#include "renderer/RenderResources.h"
#include "renderer/Technique.h"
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
  resources::release(glProgramState_);
  if (vertexAttribBinding_) vertexAttribBinding_->release();
}

void Pass::setGLProgramState(GLProgramState* programState) {
  if (glProgramState_ == programState) return;
  resources::retain(programState);
  resources::release(glProgramState_);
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

void Pass::bind(const Mat4& modelView, bool bindAttributes) {
  if (bindAttributes && vertexAttribBinding_) vertexAttribBinding_->bind();
  GLProgramState* state = glProgramState_;
  if (!state) {
    // A pass without its own state draws with its material's target node's.
    auto* technique = static_cast<Technique*>(getParent());
    auto* material = technique ? static_cast<Material*>(technique->getParent()) : nullptr;
    if (material && material->getTarget()) state = material->getTarget()->getGLProgramState();
  }
  resources::applyGLProgram(state, modelView);
  resources::applyUniforms(state);
  RenderState::bind(this);
}

void Pass::unbind() {
  RenderState::StateBlock::restore(0);
  if (vertexAttribBinding_) vertexAttribBinding_->unbind();
}

uint32_t Pass::getHash() {
  GLuint program = glProgramState_ && programStateCalls().programName
                       ? programStateCalls().programName(glProgramState_)
                       : 0;
  // No render-state texture here: the texture part of the hash is the "none" value.
  hash_ = program ^ 0xFFFFFFFFu ^ (state_ ? state_->getHash() : 0x12345678u);
  hashDirty_ = false;
  return hash_;
}

Pass* Pass::clone() const {
  auto* pass = new (std::nothrow) Pass();
  if (!pass) return nullptr;
  RenderState::cloneInto(pass);
  if (glProgramState_ && programStateCalls().clone) {
    pass->setGLProgramState(programStateCalls().clone(glProgramState_));
  }
  pass->setVertexAttribBinding(vertexAttribBinding_);
  pass->autorelease();
  return pass;
}

}  // namespace gx
