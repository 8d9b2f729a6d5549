#pragma once
// A container that routes the drawing of its subtree through a grid: with an
// active grid the subtree lands in the grid's texture and comes back through
// its mesh. It may draw one extra node first, the target, without owning it as
// a child.
#include "base/Rect.h"
#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "scene/Node.h"

namespace gx {

class GridBase;

class NodeGrid : public Node {
 public:
  // Scripts make bare ones with "new" and initialise them later.
  NodeGrid() = default;
  static NodeGrid* create();
  static NodeGrid* create(const Rect& rect);

  void setTarget(Node* target);
  Node* getTarget() const { return gridTarget_; }
  void setGrid(GridBase* grid);
  GridBase* getGrid() const { return nodeGrid_; }
  void setGridRect(const Rect& rect) { gridRect_ = rect; }
  const Rect& getGridRect() const { return gridRect_; }

  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  ~NodeGrid() override;

 protected:
  void onGridBeginDraw();
  void onGridEndDraw();

  Node* gridTarget_ = nullptr;
  GridBase* nodeGrid_ = nullptr;
  GroupCommand groupCommand_;
  CustomCommand gridBeginCommand_;
  CustomCommand gridEndCommand_;
  Rect gridRect_;
};

}  // namespace gx
