#pragma once
// Moves each child by a fraction of the node's own movement, so layers at
// different depths scroll at different speeds. Children come only through the
// four-argument addChild, which records their ratio and offset.
#include "base/Ref.h"
#include "base/Vec2.h"
#include "scene/Node.h"

namespace gx {

struct gxArray;

// The ratio and offset of one parallax child (the child is not retained).
class PointObject : public Ref {
 public:
  static PointObject* create(const Vec2& ratio, const Vec2& offset);
  bool initWithPoint(const Vec2& ratio, const Vec2& offset);

  const Vec2& getRatio() const { return ratio_; }
  void setRatio(const Vec2& ratio) { ratio_ = ratio; }
  const Vec2& getOffset() const { return offset_; }
  void setOffset(const Vec2& offset) { offset_ = offset; }
  Node* getChild() const { return child_; }
  void setChild(Node* child) { child_ = child; }

 private:
  Vec2 ratio_;
  Vec2 offset_;
  Node* child_ = nullptr;
};

class ParallaxNode : public Node {
 public:
  static ParallaxNode* create();

  using Node::addChild;
  void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);
  // Children without a ratio are refused.
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  gxArray* getParallaxArray() const { return parallaxArray_; }

  ParallaxNode();
  ~ParallaxNode() override;

 protected:
  Vec2 absolutePosition() const;

  Vec2 lastPosition_{-100, -100};
  gxArray* parallaxArray_ = nullptr;
};

}  // namespace gx
