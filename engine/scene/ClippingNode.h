#pragma once
// Clips its children to the shape its stencil node draws, through one bit of the
// GL stencil buffer per nesting level; optionally inverted, and optionally using
// only the stencil's pixels whose alpha exceeds a threshold.
#include <memory>

#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "scene/Node.h"

namespace gx {

class GLProgram;
class StencilStateManager;

class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  bool init() override { return init(nullptr); }
  virtual bool init(Node* stencil);
  // True when there is something to clip.
  virtual bool hasContent() const { return !children_.empty(); }

  Node* getStencil() const { return stencil_; }
  void setStencil(Node* stencil);
  float getAlphaThreshold() const;
  void setAlphaThreshold(float alphaThreshold);
  bool isInverted() const;
  void setInverted(bool inverted);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void onExitTransitionDidStart() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void setCameraMask(uint16_t mask, bool applyChildren = true) override;

  ClippingNode();
  ~ClippingNode() override;

 protected:
  Node* stencil_ = nullptr;  // retained
  GLProgram* stencilOwnProgram_ = nullptr;
  std::unique_ptr<StencilStateManager> stencilStateManager_;
  GroupCommand groupCommand_;
  CustomCommand beforeVisitCmd_;
  CustomCommand afterDrawStencilCmd_;
  CustomCommand afterVisitCmd_;
};

}  // namespace gx
