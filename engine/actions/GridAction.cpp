/*
 * Connects grid actions to the grid owned by a NodeGrid target. Starting an action either keeps a
 * grid marked for reuse or installs a new one from the virtual getGrid, then checks that its class
 * suits the action's kind. Only then is bound_ set, and the work accessors return null without it,
 * so an action whose start failed does nothing in its updates. ReuseGrid raises the count that
 * makes the next start keep the active grid, and StopGrid switches the grid off.
 */
#include "actions/GridAction.h"

#include <cxxabi.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>
#include <string>

#include "actions/ActionComposite.h"
#include "base/Log.h"
#include "scene/NodeGrid.h"

namespace gx {

namespace {

// "Waves3D" for a gx::Waves3D: the log lines name the concrete class.
std::string gridActionClassName(const Action* action) {
  // Dereferencing matters: typeid then reports the object's dynamic class rather than Action.
  const char* mangled = typeid(*action).name();
  int status = 0;
  // The demangled text is allocated with malloc, hence std::free as the deleter. If demangling
  // fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  if (name.compare(0, 4, "gx::") == 0) name.erase(0, 4);
  return name;
}

// Gives null, after logging, for a null target as well as for a node of another class, so callers
// must test the result.
NodeGrid* gridActionNodeOf(const Action* action, Node* target, const char* operation) {
  auto* node = dynamic_cast<NodeGrid*>(target);
  if (!node) {
    log("%s::%s error: the target is not a NodeGrid, nothing is done", gridActionClassName(action).c_str(),
        operation);
  }
  return node;
}

}  // namespace

bool GridAction::initWithDuration(float duration, const Size& gridSize) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  gridSize_ = gridSize;
  return true;
}

// Wraps a copy, so the reversed action shares no progress or target with this one.
ActionInterval* GridAction::reverse() const { return ReverseTime::create(clone()); }

// A subclass that makes no grid of its own ends in the error branch of startWithTarget, unless a
// grid is being reused.
GridBase* GridAction::getGrid() { return nullptr; }

void GridAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Cleared before anything can fail, so a restart that returns early does not stay bound from an
  // earlier run.
  bound_ = false;
  gridNodeTarget_ = gridActionNodeOf(this, target, "startWithTarget");
  if (!gridNodeTarget_) return;

  GridBase* grid = gridNodeTarget_->getGrid();
  if (grid && grid->getReuseGrid() >= 1) {
    // A grid left for reuse is kept whatever its size; only a grid of the
    // same size takes the current deformation as its new reference.
    const Size& size = grid->getGridSize();
    if (grid->isActive() && size.width == gridSize_.width && size.height == gridSize_.height) grid->reuse();
  } else {
    if (grid && grid->isActive()) grid->setActive(false);
    // Must follow the assignment of gridNodeTarget_, since the overrides take the grid rectangle
    // from it.
    grid = getGrid();
    if (!grid) {
      log("%s::startWithTarget error: no grid of %g x %g could be made, nothing is done",
          gridActionClassName(this).c_str(), gridSize_.width, gridSize_.height);
      return;
    }
    gridNodeTarget_->setGrid(grid);
    grid->setActive(true);
  }

  // A kept grid of the other kind would be addressed as the wrong class.
  const bool fits = kind_ == GridKind::k3D      ? dynamic_cast<Grid3D*>(grid) != nullptr
                    : kind_ == GridKind::kTiled ? dynamic_cast<TiledGrid3D*>(grid) != nullptr
                                                : false;
  if (!fits) {
    log("%s::startWithTarget error: the target keeps a grid of another kind, it is left alone",
        gridActionClassName(this).c_str());
    return;
  }
  bound_ = true;
}

float GridAction::randomOffset(int range) {
  // Computed in 64 bits because twice a large int would overflow. Results run from -range to range
  // - 1: with range 4 the span is 8, and a draw of 13 gives 5 - 4 = 1. A zero range returns early,
  // avoiding a remainder by zero.
  const int64_t span = 2 * static_cast<int64_t>(range);
  if (span == 0) return 0;
  return static_cast<float>(static_cast<int64_t>(std::rand()) % span - range);
}

// Looks the grid up and checks its class on each call, because the target's grid may have been
// replaced since the start.
Grid3D* GridAction::workGrid3D() const {
  if (!bound_ || !gridNodeTarget_) return nullptr;
  return dynamic_cast<Grid3D*>(gridNodeTarget_->getGrid());
}

TiledGrid3D* GridAction::workTiledGrid() const {
  if (!bound_ || !gridNodeTarget_) return nullptr;
  return dynamic_cast<TiledGrid3D*>(gridNodeTarget_->getGrid());
}

// ---- 3D and tiled families ----

GridBase* Grid3DAction::getGrid() {
  if (!gridNodeTarget_) return nullptr;
  return Grid3D::create(gridSize_, gridNodeTarget_->getGridRect());
}

// Without a usable grid, reads give a default vertex and writes through setVertex are dropped, so
// callers need no check of their own.
Vec3 Grid3DAction::getOriginalVertex(const Vec2& position) const {
  Grid3D* grid = workGrid3D();
  return grid ? grid->getOriginalVertex(position) : Vec3();
}

void Grid3DAction::setVertex(const Vec2& position, const Vec3& vertex) {
  if (Grid3D* grid = workGrid3D()) grid->setVertex(position, vertex);
}

// Does not ask for bound_ or a certain class of grid, as the rectangle is common to them all.
Rect Grid3DAction::getGridRect() const {
  GridBase* grid = gridNodeTarget_ ? gridNodeTarget_->getGrid() : nullptr;
  return grid ? grid->getGridRect() : Rect();
}

GridBase* TiledGrid3DAction::getGrid() {
  if (!gridNodeTarget_) return nullptr;
  return TiledGrid3D::create(gridSize_, gridNodeTarget_->getGridRect());
}

Quad3 TiledGrid3DAction::getOriginalTile(const Vec2& position) const {
  TiledGrid3D* grid = workTiledGrid();
  return grid ? grid->getOriginalTile(position) : Quad3();
}

void TiledGrid3DAction::setTile(const Vec2& position, const Quad3& coords) {
  if (TiledGrid3D* grid = workTiledGrid()) grid->setTile(position, coords);
}

// ---- StopGrid and ReuseGrid ----

StopGrid* StopGrid::create() { return finishActionCreate(new (std::nothrow) StopGrid(), true); }
StopGrid* StopGrid::clone() const { return create(); }
// An instant action has no course to run backwards, so its reverse is a plain copy.
StopGrid* StopGrid::reverse() const { return clone(); }

void StopGrid::startWithTarget(Node* target) {
  ActionInstant::startWithTarget(target);
  gridNodeTarget_ = gridActionNodeOf(this, target, "startWithTarget");
  GridBase* grid = gridNodeTarget_ ? gridNodeTarget_->getGrid() : nullptr;
  if (grid && grid->isActive()) grid->setActive(false);
}

ReuseGrid* ReuseGrid::create(int times) {
  auto* action = new (std::nothrow) ReuseGrid();
  return finishActionCreate(action, action && action->initWithTimes(times));
}

bool ReuseGrid::initWithTimes(int times) {
  times_ = times;
  return true;
}

ReuseGrid* ReuseGrid::clone() const { return create(times_); }
ReuseGrid* ReuseGrid::reverse() const { return clone(); }

void ReuseGrid::startWithTarget(Node* target) {
  ActionInstant::startWithTarget(target);
  gridNodeTarget_ = gridActionNodeOf(this, target, "startWithTarget");
  GridBase* grid = gridNodeTarget_ ? gridNodeTarget_->getGrid() : nullptr;
  // An inactive grid gets no count, so the next grid action replaces it.
  if (!grid || !grid->isActive()) return;
  // Saturates rather than overflowing the count.
  long long count = static_cast<long long>(grid->getReuseGrid()) + times_;
  if (count > INT_MAX) count = INT_MAX;
  if (count < INT_MIN) count = INT_MIN;
  grid->setReuseGrid(static_cast<int>(count));
}

}  // namespace gx
