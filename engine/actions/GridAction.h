#pragma once
// The base of the grid effects: an interval action that gives its NodeGrid
// target a grid of its own size (or keeps one left for reuse) and moves that
// grid's vertices or tiles. StopGrid and ReuseGrid steer what the next grid
// action finds.
#include "actions/Action.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scene/GridBase.h"

namespace gx {

class Grid3D;
class NodeGrid;
class TiledGrid3D;

class GridAction : public ActionInterval {
 public:
  bool initWithDuration(float duration, const Size& gridSize);

  // Null here; every concrete grid action clones itself.
  GridAction* clone() const override { return nullptr; }
  // Plays a clone with progress running from 1 to 0.
  ActionInterval* reverse() const override;
  // A target that is no NodeGrid, or a grid that cannot be made, leaves the
  // action running out its time without touching anything.
  void startWithTarget(Node* target) override;
  // A new autoreleased grid for the target, or null.
  virtual GridBase* getGrid();

  const Size& getGridSize() const { return gridSize_; }

 protected:
  enum class GridKind { kNone, k3D, kTiled };

  explicit GridAction(GridKind kind = GridKind::kNone) : kind_(kind) {}

  // One offset of the shaking effects from the C library generator:
  // rand() mod (2 range) - range, the doubled range taken in 64 bits; range 0
  // shakes nothing.
  static float randomOffset(int range);

  // The target's grid when the action may work on it, else null.
  Grid3D* workGrid3D() const;
  TiledGrid3D* workTiledGrid() const;

  Size gridSize_;
  NodeGrid* gridNodeTarget_ = nullptr;  // not retained

 private:
  const GridKind kind_;
  bool bound_ = false;  // the start found a grid of this action's kind
};

class Grid3DAction : public GridAction {
 public:
  GridBase* getGrid() override;

  // Reads and writes the target grid by grid position; nothing (or a zero
  // vertex) without a usable grid.
  Vec3 getOriginalVertex(const Vec2& position) const;
  void setVertex(const Vec2& position, const Vec3& vertex);
  Rect getGridRect() const;

 protected:
  Grid3DAction() : GridAction(GridKind::k3D) {}
};

class TiledGrid3DAction : public GridAction {
 public:
  GridBase* getGrid() override;

  Quad3 getOriginalTile(const Vec2& position) const;
  void setTile(const Vec2& position, const Quad3& coords);

 protected:
  TiledGrid3DAction() : GridAction(GridKind::kTiled) {}
};

// Deactivates the target's grid (the node keeps it).
class StopGrid : public ActionInstant {
 public:
  static StopGrid* create();
  StopGrid* clone() const override;
  StopGrid* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  NodeGrid* gridNodeTarget_ = nullptr;  // not retained
};

// Lets the next `times` grid actions of the same size continue from the
// target's current deformation; nothing without an active grid.
class ReuseGrid : public ActionInstant {
 public:
  static ReuseGrid* create(int times);
  bool initWithTimes(int times);
  ReuseGrid* clone() const override;
  ReuseGrid* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  NodeGrid* gridNodeTarget_ = nullptr;  // not retained
  int times_ = 0;
};

}  // namespace gx
