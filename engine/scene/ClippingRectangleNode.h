#pragma once
// Clips its children to an axis-aligned rectangle through the GL scissor test.
#include "base/Rect.h"
#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);

  const Rect& getClippingRegion() const { return clippingRegion_; }
  void setClippingRegion(const Rect& clippingRegion) { clippingRegion_ = clippingRegion; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  // Class-wide: pass the region to the scissor untransformed.
  static void useOldWay(bool oldWay) { s_useOldWay = oldWay; }

  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  ClippingRectangleNode() = default;

 protected:
  void onBeforeVisitScissor();
  void onAfterVisitScissor();

  Rect clippingRegion_;
  bool clippingEnabled_ = true;
  CustomCommand beforeVisitCmdScissor_;
  CustomCommand afterVisitCmdScissor_;

  static bool s_useOldWay;
};

}  // namespace gx
