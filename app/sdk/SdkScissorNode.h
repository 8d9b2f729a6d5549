#pragma once
// A mirrored view that clips to its bounds: its subviews draw inside its box
// and inside every box that clips around it. Nested boxes meet in their
// intersection, and what draws after an inner box (its later siblings, the
// rest of the outer view) is clipped by the outer box again. The box is the
// node's content size in its own units; a turned or scaled view clips to what
// its box covers on screen.
#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace tolvik {

class SdkScissorNode : public gx::Node {
 public:
  static SdkScissorNode* create();
  void setClipBox(const gx::Size& box) { box_ = box; }
  const gx::Size& clipBox() const { return box_; }
  void visit(gx::Renderer* renderer, const gx::Mat4& parentTransform, uint32_t parentFlags) override;

 private:
  gx::Size box_;
  gx::CustomCommand begin_;
  gx::CustomCommand end_;
};

}  // namespace tolvik
