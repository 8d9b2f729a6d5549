/*
 * Builds, copies and releases techniques, which hold one reference to each pass in their list and
 * are themselves handed out autoreleased.
 */
#include "renderer/Technique.h"

#include <new>

#include "renderer/Material.h"
#include "renderer/Pass.h"

namespace gx {

Technique* Technique::create(Material* parent) {
  auto* technique = new (std::nothrow) Technique();
  if (!technique) return nullptr;
  technique->setParent(parent);
  technique->autorelease();
  return technique;
}

Technique* Technique::createWithGLProgramState(Material* parent, GLProgramState* state) {
  Technique* technique = create(parent);
  if (!technique) return nullptr;
  Pass* pass = Pass::createWithGLProgramState(technique, state);
  // The technique is already autoreleased, so it needs no release on this path.
  if (!pass) return nullptr;
  technique->addPass(pass);
  return technique;
}

Technique::~Technique() {
  for (Pass* pass : passes_) pass->release();
}

// Appends at the end and takes a reference, which the destructor gives back. The pass's parent is
// not touched, so callers set it themselves.
void Technique::addPass(Pass* pass) {
  if (!pass) return;
  pass->retain();
  passes_.push_back(pass);
}

Technique* Technique::clone() const {
  auto* technique = new (std::nothrow) Technique();
  if (!technique) return nullptr;
  technique->techniqueName_ = techniqueName_;
  RenderState::cloneInto(technique);
  for (Pass* pass : passes_) {
    Pass* copy = pass->clone();
    // A pass that could not be copied is left out, so the clone may hold fewer passes than the
    // source.
    if (!copy) continue;
    copy->setParent(technique);
    technique->addPass(copy);
  }
  technique->autorelease();
  return technique;
}

}  // namespace gx
