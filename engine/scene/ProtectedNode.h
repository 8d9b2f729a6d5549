#pragma once

#include "scene/Node.h"

namespace gx {

// A node with a second, private child list: what a class builds its look from
// lives there, out of reach of addChild, removeAllChildren and child lookups.
// Protected children take part in the life cycle, the visit, the colour and
// opacity cascade, the camera mask and the global z order like normal children.
class ProtectedNode : public Node {
 public:
  static ProtectedNode* create();

  ~ProtectedNode() override;

  void setGlobalZOrder(float globalZOrder) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void onExitTransitionDidStart() override;
  void cleanup() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  void updateDisplayedColor(const Color3B& parentColor) override;
  void setCameraMask(uint16_t mask, bool applyChildren = true) override;
  void disableCascadeOpacity() override;
  void disableCascadeColor() override;

  virtual void addProtectedChild(Node* child);
  virtual void addProtectedChild(Node* child, int localZOrder);
  virtual void addProtectedChild(Node* child, int localZOrder, int tag);
  virtual Node* getProtectedChildByTag(int tag);
  virtual void removeProtectedChild(Node* child, bool cleanup = true);
  virtual void removeProtectedChildByTag(int tag, bool cleanup = true);
  virtual void removeAllProtectedChildren();
  virtual void removeAllProtectedChildrenWithCleanup(bool cleanup);
  virtual void reorderProtectedChild(Node* child, int localZOrder);
  virtual void sortAllProtectedChildren();

  const Children& getProtectedChildren() const { return protectedChildren_; }

  // Public: scripts make these with "new".
  ProtectedNode() = default;

 protected:
  bool holdsChild(const Node* child) const override;

  Children protectedChildren_;
  bool reorderProtectedChildDirty_ = false;
};

}  // namespace gx
