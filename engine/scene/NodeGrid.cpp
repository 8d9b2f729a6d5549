// NodeGrid: the subtree in its own render queue, bracketed by the grid's
// begin and end steps.
#include "scene/NodeGrid.h"

#include <new>

#include "base/Director.h"
#include "renderer/Renderer.h"
#include "scene/GridBase.h"

namespace gx {

NodeGrid* NodeGrid::create() {
  auto* node = new (std::nothrow) NodeGrid();
  if (!node) return nullptr;
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  // The caller gets no reference of its own and must retain the node to keep it.
  node->autorelease();
  return node;
}

NodeGrid* NodeGrid::create(const Rect& rect) {
  NodeGrid* node = create();
  if (node) node->setGridRect(rect);
  return node;
}

NodeGrid::~NodeGrid() {
  if (nodeGrid_) nodeGrid_->release();
  if (gridTarget_) gridTarget_->release();
}

void NodeGrid::setTarget(Node* target) {
  // Retaining before releasing keeps the object alive when the same target is set again.
  if (target) target->retain();
  if (gridTarget_) gridTarget_->release();
  gridTarget_ = target;
}

void NodeGrid::setGrid(GridBase* grid) {
  if (grid) grid->retain();
  if (nodeGrid_) nodeGrid_->release();
  nodeGrid_ = grid;
}

void NodeGrid::onGridBeginDraw() {
  // The grid is checked when the command runs, so a grid set or removed after the visit is
  // respected.
  if (nodeGrid_ && nodeGrid_->isActive()) nodeGrid_->beforeDraw();
}

void NodeGrid::onGridEndDraw() {
  if (nodeGrid_ && nodeGrid_->isActive()) nodeGrid_->afterDraw(this);
}

void NodeGrid::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const bool dirty = (parentFlags & FLAGS_TRANSFORM_DIRTY) || transformUpdated_;
  // When neither the parent nor this node has moved, the matrix from the earlier visit is reused.
  if (dirty) modelViewTransform_ = parentTransform * getNodeToParentTransform();
  transformUpdated_ = false;
  const uint32_t flags = dirty ? FLAGS_TRANSFORM_DIRTY : 0;

  groupCommand_.init(globalZOrder_);
  // Added before the push, so the group itself lands in the enclosing queue while everything up to
  // popGroup goes into the group's own queue.
  renderer->addCommand(&groupCommand_);
  renderer->pushGroup(groupCommand_.getRenderQueueID());

  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);

  Director::Projection previousProjection = Director::Projection::_3D;
  // Remembered for the whole visit, so the projection is restored exactly when it was changed,
  // even if a child's visit switches the grid on or off.
  const bool gridActive = nodeGrid_ && nodeGrid_->isActive();
  if (gridActive) {
    previousProjection = director_->getProjection();
    nodeGrid_->set2DProjection();
  }

  gridBeginCommand_.init(globalZOrder_);
  // The callback holds a bare pointer to this node, which must still exist when the command runs.
  gridBeginCommand_.func = [this] { onGridBeginDraw(); };
  renderer->addCommand(&gridBeginCommand_);

  // The target is drawn as if it were a child, under this node's matrix and ahead of the real
  // children, without being in the child list.
  if (gridTarget_) gridTarget_->visit(renderer, modelViewTransform_, flags);

  const bool visibleByCamera = isVisibleToVisitingCamera();
  visitChildrenAroundDraw(renderer, flags, visibleByCamera);

  if (gridActive) director_->setProjection(previousProjection);

  gridEndCommand_.init(globalZOrder_);
  gridEndCommand_.func = [this] { onGridEndDraw(); };
  // Queued before popGroup so that the end step stays in the same group as the begin step and the
  // subtree.
  renderer->addCommand(&gridEndCommand_);

  renderer->popGroup();
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

}  // namespace gx
