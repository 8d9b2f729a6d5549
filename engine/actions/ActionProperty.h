#pragma once
// Actions that change one property of their target over their duration:
// position (stacking: whatever else moved the node meanwhile is carried along),
// rotation, skew, scale, visibility, opacity and colour; ActionFloat hands an
// interpolated number to a callback.
#include <cstdint>
#include <functional>

#include "actions/Action.h"
#include "base/Color.h"
#include "base/Vec2.h"
#include "base/Vec3.h"

namespace gx {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& deltaPosition);
  static MoveBy* create(float duration, const Vec3& deltaPosition);
  bool initWithDuration(float duration, const Vec2& deltaPosition);
  bool initWithDuration(float duration, const Vec3& deltaPosition);

  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  // The interval step with the update called directly: thousands of moves run
  // each frame, and the call through the table costs as much as the move.
  void step(float dt) override;
  void update(float t) final;

 protected:
  void applyProgress(float t);
  // The step's road for what is rare: the first step after a start, a drift
  // to carry along, a move that may leave the float range, no target.
  [[gnu::cold, gnu::noinline]] void stepCarefully();
  // kMayLeaveRange unless the magnitudes of start and delta add up within the
  // float range, per component: every position of the move then does.
  uint32_t rangeCheck() const;

  static constexpr uint32_t kFirstStep = 1;
  static constexpr uint32_t kMayLeaveRange = 2;

  // The delta sits between the two positions the step writes: stored apart, the
  // previous position reaches the node's setter as the loads there expect it.
  Vec3 startPosition_;
  Vec3 positionDelta_;
  Vec3 previousPosition_;
  // What sends the next step down the careful road (the bits above), in a word
  // the step tests with the drift's bits.
  uint32_t stepChecks_ = kFirstStep | kMayLeaveRange;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  static MoveTo* create(float duration, const Vec3& position);
  bool initWithDuration(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec3& position);

  MoveTo* clone() const override;
  MoveTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;

 private:
  Vec3 endPosition_;
};

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle) { return create(duration, angle, angle); }
  static RotateTo* create(float duration, float angleX, float angleY);
  static RotateTo* create(float duration, const Vec3& angle3D);
  bool initWithDuration(float duration, float angleX, float angleY);
  bool initWithDuration(float duration, const Vec3& angle3D);

  RotateTo* clone() const override;
  RotateTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  bool is3D_ = false;
  Vec3 destinationAngle_;
  Vec3 startAngle_;
  Vec3 deltaAngle_;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaAngle) { return create(duration, deltaAngle, deltaAngle); }
  static RotateBy* create(float duration, float deltaAngleX, float deltaAngleY);
  static RotateBy* create(float duration, const Vec3& deltaAngle3D);
  bool initWithDuration(float duration, float deltaAngle) { return initWithDuration(duration, deltaAngle, deltaAngle); }
  bool initWithDuration(float duration, float deltaAngleX, float deltaAngleY);
  bool initWithDuration(float duration, const Vec3& deltaAngle3D);

  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  bool is3D_ = false;
  Vec3 deltaAngle_;
  Vec3 startAngle_;
};

class SkewTo : public ActionInterval {
 public:
  static SkewTo* create(float duration, float skewX, float skewY);
  bool initWithDuration(float duration, float skewX, float skewY);

  SkewTo* clone() const override;
  SkewTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float skewX_ = 0;  // the deltas of SkewBy
  float skewY_ = 0;
  float startSkewX_ = 0;
  float startSkewY_ = 0;
  float endSkewX_ = 0;
  float endSkewY_ = 0;
  float deltaX_ = 0;
  float deltaY_ = 0;
};

class SkewBy : public SkewTo {
 public:
  static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);
  bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY);

  SkewBy* clone() const override;
  SkewBy* reverse() const override;
  void startWithTarget(Node* target) override;
};

class JumpBy : public ActionInterval {
 public:
  // Null (a log line) for a negative number of jumps.
  static JumpBy* create(float duration, const Vec2& position, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

  JumpBy* clone() const override;
  JumpBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 startPosition_;
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 0;
  Vec2 previousPosition_;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;

 private:
  Vec2 endPosition_;
};

// A cubic Bezier curve: the end point and two control points.
struct BezierConfig {
  Vec2 endPosition;
  Vec2 controlPoint1;
  Vec2 controlPoint2;
};

class BezierBy : public ActionInterval {
 public:
  // The points are relative to the start position.
  static BezierBy* create(float duration, const BezierConfig& config);
  bool initWithDuration(float duration, const BezierConfig& config);

  BezierBy* clone() const override;
  BezierBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  BezierConfig config_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

class BezierTo : public BezierBy {
 public:
  // The points are absolute.
  static BezierTo* create(float duration, const BezierConfig& config);
  bool initWithDuration(float duration, const BezierConfig& config);

  BezierTo* clone() const override;
  BezierTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;

 private:
  BezierConfig toConfig_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);
  bool initWithDuration(float duration, float scale);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY, float scaleZ);

  ScaleTo* clone() const override;
  ScaleTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float startScaleX_ = 1, startScaleY_ = 1, startScaleZ_ = 1;
  float endScaleX_ = 1, endScaleY_ = 1, endScaleZ_ = 1;
  float deltaX_ = 0, deltaY_ = 0, deltaZ_ = 0;
};

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  static ScaleBy* create(float duration, float scaleX, float scaleY, float scaleZ);

  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;
};

class Blink : public ActionInterval {
 public:
  // Null (a log line) for a negative number of blinks.
  static Blink* create(float duration, int blinks);
  bool initWithDuration(float duration, int blinks);

  Blink* clone() const override;
  Blink* reverse() const override;
  void startWithTarget(Node* target) override;
  // Puts the visibility back as it was at the start.
  void stop() override;
  void update(float t) override;

 private:
  int times_ = 0;
  bool originalVisible_ = false;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool initWithDuration(float duration, uint8_t opacity);

  FadeTo* clone() const override;
  FadeTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  friend class FadeIn;
  friend class FadeOut;
  uint8_t toOpacity_ = 0;
  uint8_t fromOpacity_ = 0;
};

// Fades to 255, or back to where the linked fade-out started.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
  void startWithTarget(Node* target) override;
  // Not retained: read only while it still exists.
  void setReverseAction(FadeTo* action);

 private:
  FadeTo* reverseAction_ = nullptr;
};

// Fades to 0, or back to where the linked fade-in started.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
  void startWithTarget(Node* target) override;
  // Not retained: read only while it still exists.
  void setReverseAction(FadeTo* action);

 private:
  FadeTo* reverseAction_ = nullptr;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }
  bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);

  TintTo* clone() const override;
  TintTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Color3B to_;
  Color3B from_;
};

class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

  TintBy* clone() const override;
  TintBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
  int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

class ActionFloat : public ActionInterval {
 public:
  using ActionFloatCallback = std::function<void(float value)>;

  static ActionFloat* create(float duration, float from, float to, ActionFloatCallback callback);
  bool initWithDuration(float duration, float from, float to, ActionFloatCallback callback);

  ActionFloat* clone() const override;
  ActionFloat* reverse() const override;
  void startWithTarget(Node* target) override;
  // Hands the callback to - (1 - t) * (to - from): exactly `to` at t = 1.
  void update(float t) override;

 private:
  float from_ = 0;
  float to_ = 0;
  float delta_ = 0;
  ActionFloatCallback callback_;
};

}  // namespace gx
