#pragma once
// Actions that move a node along a cardinal spline through control points:
// To follows positions, By follows points relative to where the node started;
// the Catmull-Rom forms fix the tension at 0.5. Movements made by other actions
// meanwhile are carried along.
#include "actions/Action.h"
#include "actions/PointArray.h"
#include "base/Vec2.h"

namespace gx {

class CardinalSplineTo : public ActionInterval {
 public:
  static CardinalSplineTo* create(float duration, PointArray* points, float tension);
  // An empty action (no points) that must be initialised before it is run.
  CardinalSplineTo() = default;
  ~CardinalSplineTo() override;

  // Refuses fewer than two control points (log, false).
  bool initWithDuration(float duration, PointArray* points, float tension);
  PointArray* getPoints() const { return points_; }
  // Forgets the control points: the action then runs out its time moving nothing.
  void clearPoints() {
    if (points_) points_->release();
    points_ = nullptr;
  }

  // Null without control points.
  CardinalSplineTo* clone() const override;
  CardinalSplineTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  virtual void updatePosition(const Vec2& newPosition);

 protected:
  bool hasPath() const { return points_ && points_->count() >= 2; }

  PointArray* points_ = nullptr;
  float deltaT_ = 0;
  float tension_ = 0;
  Vec2 previousPosition_;
  Vec2 accumulatedDiff_;
};

class CardinalSplineBy : public CardinalSplineTo {
 public:
  static CardinalSplineBy* create(float duration, PointArray* points, float tension);
  CardinalSplineBy() = default;

  CardinalSplineBy* clone() const override;
  CardinalSplineBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void updatePosition(const Vec2& newPosition) override;

 protected:
  // The relative path played backwards, ending where the forward one began.
  PointArray* reversedRelativePoints() const;

  Vec2 startPosition_;
};

class CatmullRomTo : public CardinalSplineTo {
 public:
  static CatmullRomTo* create(float duration, PointArray* points);
  CatmullRomTo() = default;
  bool initWithDuration(float duration, PointArray* points);

  CatmullRomTo* clone() const override;
  CatmullRomTo* reverse() const override;
};

class CatmullRomBy : public CardinalSplineBy {
 public:
  static CatmullRomBy* create(float duration, PointArray* points);
  CatmullRomBy() = default;
  bool initWithDuration(float duration, PointArray* points);

  CatmullRomBy* clone() const override;
  CatmullRomBy* reverse() const override;
};

}  // namespace gx
