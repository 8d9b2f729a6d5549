/*
 * Declares a touch widget whose user hangs the model under getRotNode. The touch handlers drive
 * begin, dragTo and apply, which share the drag points, rotation_ and the two matrices.
 */
#pragma once

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Vec3.h"
#include "ui/Widget.h"

namespace gx {

// A widget that turns a model hung under its rotation node with touch drags, like a
// trackball.
class ModelViewerNode : public ui::Widget {
 public:
  static ModelViewerNode* create();
  ~ModelViewerNode() override;

  void reset();
  Node* getRotNode() const { return rotNode_; }
  bool isDragging() const { return dragging_; }

  void setContentSize(const Size& size) override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  bool init() override;

 private:
  ModelViewerNode() = default;
  Vec3 spherePoint(int x, int y) const;
  void begin(int x, int y);
  void dragTo(int x, int y);
  void apply();

  Quaternion rotation_;
  Vec3 startPoint_;
  Vec3 currentPoint_;
  Vec3 axis_;
  // Shorter side over longer, such as 0.5 for 200 by 100; 0 when neither side is positive.
  float aspect_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool dragging_ = false;
  Mat4 view_;
  // The turn last folded into view_, or identity once that turn is there to stay.
  Mat4 previousRotation_;
  Node* rotNode_ = nullptr;
};

}  // namespace gx
