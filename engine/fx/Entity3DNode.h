#pragma once

#include "scene/Node.h"

namespace gx {

// A model node of the 2.5D scene: its flat 2D rotation shows as a turn about the
// vertical axis of a model tilted towards the viewer, and it can turn smoothly.
class Entity3DNode : public Node {
 public:
  static Entity3DNode* create();
  ~Entity3DNode() override;

  // Turns to the angle (degrees, as drawn on the flat screen) over the duration in
  // seconds; 0 or less turns at once.
  void setRotation(float angle, float duration);
  void setRotation(float rotation) override;
  float getRotation() const override;
  void update(float delta) override;
  const Mat4& getNodeToParentTransform() const override;
  using Node::getNodeToParentTransform;

  float getRemainingTurn() const { return remainingTurn_; }
  float getTurnSpeed() const { return turnSpeed_; }

 private:
  float remainingTurn_ = 0;
  float turnSpeed_ = 0;
};

// Gives its children depth and drawing order from their height on screen.
class Entity3DContainer : public Node {
 public:
  static Entity3DContainer* create();
  ~Entity3DContainer() override;
  void sortAllChildren() override;
};

}  // namespace gx
