/*
 * Turns one visit into an ordered run of render commands inside a group: a callback before the
 * stencil, the stencil's own commands, a callback after them, the children, and a closing
 * callback. The stencil is retained but not added as a child, so enter, exit and camera-mask calls
 * are forwarded to it by hand. The threshold and the inversion live in the state manager, which
 * the queued callbacks reach when the renderer runs them.
 */
#include "scene/ClippingNode.h"

#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Renderer.h"
#include "renderer/StencilStateManager.h"
#include "scene/Camera.h"

namespace gx {

namespace {

// Goes depth first through the children, so a stencil built of several nodes is drawn with one
// program throughout.
void setProgramOnSubtree(Node* node, GLProgram* program) {
  node->setGLProgram(program);
  for (Node* child : node->getChildren()) setProgramOnSubtree(child, program);
}

}  // namespace

ClippingNode::ClippingNode() : stencilStateManager_(std::make_unique<StencilStateManager>()) {}

ClippingNode::~ClippingNode() {
  if (stencil_) {
    // Another holder may keep the stencil alive after this node is gone, so its actions are
    // stopped here and not left to its destruction.
    stencil_->stopAllActions();
    stencil_->release();
  }
}

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new (std::nothrow) ClippingNode();
  if (node && node->init(stencil)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ClippingNode::init(Node* stencil) {
  setStencil(stencil);
  return true;
}

void ClippingNode::setStencil(Node* stencil) {
  // Past this point the old stencil is released before the new one is retained; with the same node
  // on both sides that release could destroy it.
  if (stencil == stencil_) return;
  // This node or one of its ancestors as the stencil would be entered and visited
  // inside itself without end.
  for (const Node* node = this; stencil && node; node = node->getParent()) {
    if (node == stencil) {
      log("ClippingNode: the node itself or one of its ancestors cannot be its stencil");
      return;
    }
  }
  if (stencil_) {
    if (stencil_->isRunning()) {
      // The outgoing stencil gets its exit notices while the reference is still held, since
      // release() may destroy it.
      stencil_->onExitTransitionDidStart();
      stencil_->onExit();
    }
    stencil_->release();
  }
  stencil_ = stencil;
  if (stencil_) {
    stencil_->retain();
    // A stencil set while this node is already running has missed the enter notices, so they are
    // replayed as far as this node has got.
    if (running_) {
      stencil_->onEnter();
      if (transitionFinished_) stencil_->onEnterTransitionDidFinish();
    }
  }
  // Kept because visit() overwrites the stencil's program while the threshold is below 1, and
  // setAlphaThreshold() needs it to switch back.
  stencilOwnProgram_ = stencil_ ? stencil_->getGLProgram() : nullptr;
}

float ClippingNode::getAlphaThreshold() const { return stencilStateManager_->getAlphaThreshold(); }

void ClippingNode::setAlphaThreshold(float alphaThreshold) {
  // Back to plain clipping: the stencil draws with its own program again.
  if (alphaThreshold == 1 && stencilStateManager_->getAlphaThreshold() < 1 && stencil_) {
    setProgramOnSubtree(stencil_, stencilOwnProgram_);
  }
  // Stored last, because the test above needs the previous value: going from 0.5 to 1 restores the
  // program, going from 1 to 1 does not.
  stencilStateManager_->setAlphaThreshold(alphaThreshold);
}

bool ClippingNode::isInverted() const { return stencilStateManager_->isInverted(); }
void ClippingNode::setInverted(bool inverted) { stencilStateManager_->setInverted(inverted); }

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
  if (stencil_) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::setCameraMask(uint16_t mask, bool applyChildren) {
  Node::setCameraMask(mask, applyChildren);
  if (stencil_) stencil_->setCameraMask(mask, applyChildren);
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // Without content nothing is drawn, not even the stencil.
  if (!visible_ || !hasContent()) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);

  groupCommand_.init(globalZOrder_);
  renderer->addCommand(&groupCommand_);
  renderer->pushGroup(groupCommand_.getRenderQueueID());

  StencilStateManager* manager = stencilStateManager_.get();
  beforeVisitCmd_.init(globalZOrder_);
  // Runs when the renderer executes the command, after this visit; the manager is held by raw
  // pointer and the command is a member, so this node has to live until then.
  beforeVisitCmd_.func = [manager] { manager->onBeforeVisit(); };
  renderer->addCommand(&beforeVisitCmd_);

  const float threshold = manager->getAlphaThreshold();
  // Repeated on each visit, so nodes added to the stencil later get the program too. If the cache
  // has none, the stencil draws with the program it has.
  if (threshold < 1 && stencil_) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTextureColorAlphaTestNoMV);
    if (program) {
      program->use();
      program->setUniformLocationWith1f(program->getUniformLocationForName("GX_alpha_value"), threshold);
      setProgramOnSubtree(stencil_, program);
    }
  }
  if (stencil_) stencil_->visit(renderer, modelViewTransform_, flags);

  afterDrawStencilCmd_.init(globalZOrder_);
  afterDrawStencilCmd_.func = [manager] { manager->onAfterDrawStencil(); };
  renderer->addCommand(&afterDrawStencilCmd_);

  const bool visibleByCamera = isVisibleToVisitingCamera();
  visitChildrenAroundDraw(renderer, flags, visibleByCamera);

  afterVisitCmd_.init(globalZOrder_);
  afterVisitCmd_.func = [manager] { manager->onAfterVisit(); };
  renderer->addCommand(&afterVisitCmd_);

  // The early return stands before either push, so group and matrix stack stay balanced.
  renderer->popGroup();
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

}  // namespace gx
