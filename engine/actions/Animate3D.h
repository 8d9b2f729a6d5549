#pragma once
// Plays a skeletal Animation3D on a 3D sprite: each step evaluates the bone
// curves and queues weighted values on the bones. Process-wide registries keep
// the running, fading-in and fading-out action of every target, so a new action
// cross-fades against the running one. Chosen frames post
// "GXAnimate3DDisplayedNotification".
#include <unordered_map>

#include "3d/Animation3D.h"
#include "actions/Action.h"
#include "base/Value.h"

namespace gx {

class Bone3D;
class EventCustom;

class Animate3D : public ActionInterval {
 public:
  enum class Animate3DState : int { FadeIn = 0, FadeOut = 1, Running = 2 };
  enum class Animate3DQuality : int { QUALITY_NONE = 0, QUALITY_LOW = 1, QUALITY_HIGH = 2 };

  // The user data of "GXAnimate3DDisplayedNotification".
  struct Animate3DDisplayedEventInfo {
    int frame = 0;
    Node* target = nullptr;
    const ValueMap* userInfo = nullptr;
  };

  // Null (with a log line) for a null animation or, with frames, a frame rate that
  // is not positive and finite.
  static Animate3D* create(Animation3D* animation);
  static Animate3D* create(Animation3D* animation, float fromTime, float duration);
  static Animate3D* createWithFrames(Animation3D* animation, int startFrame, int endFrame,
                                     float frameRate = 30.0f);

  // Scripts make actions with "new" and initialise them afterwards.
  Animate3D();
  ~Animate3D() override;

  bool init(Animation3D* animation);
  bool init(Animation3D* animation, float fromTime, float duration);
  bool initWithFrames(Animation3D* animation, int startFrame, int endFrame, float frameRate);

  // ---- action operations ----
  Animate3D* clone() const override;
  Animate3D* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  // ---- settings ----
  // Negative when playing backwards.
  float getSpeed() const { return _playReverse ? -_absSpeed : _absSpeed; }
  // A speed of 0 makes the duration infinite: the action holds its first pose.
  void setSpeed(float speed);
  float getWeight() const { return _weight; }
  void setWeight(float weight);
  float getOriginInterval() const { return _originInterval; }
  void setOriginInterval(float interval) { _originInterval = interval; }
  static float getTransitionTime() { return _transTime; }
  // Ignored when negative.
  static void setTransitionTime(float transitionTime);
  Animate3DQuality getQuality() const { return _quality; }
  void setQuality(Animate3DQuality quality);
  void setKeyFrameUserInfo(int keyFrame, const ValueMap& userInfo);
  // Null when no info is stored for the frame.
  const ValueMap* getKeyFrameUserInfo(int keyFrame) const;
  // Takes this action out of every registry entry that holds it.
  void removeFromMap();

  Animation3D* getAnimation() const { return _animation; }
  float getStart() const { return _start; }
  float getLast() const { return _last; }
  float getFrameRate() const { return _frameRate; }
  bool isPlayBack() const { return _playReverse; }
  Animate3DState getState() const { return _state; }

  // The registry entry of a target, or null; for callers that inspect a fade.
  static Animate3D* getRunningAnimateOf(const Node* target);
  static Animate3D* getFadeInAnimateOf(const Node* target);
  static Animate3D* getFadeOutAnimateOf(const Node* target);

 protected:
  using BoneCurves = std::unordered_map<Bone3D*, Animation3D::Curve*>;
  using Registry = std::unordered_map<const Node*, Animate3D*>;

  void setAnimation(Animation3D* animation);
  void applyQualityFromConfiguration();
  void postKeyFrameEvents(float time, float previousTime);
  static Registry& runningRegistry();
  static Registry& fadeInRegistry();
  static Registry& fadeOutRegistry();

  Animate3DState _state = Animate3DState::Running;
  Animation3D* _animation = nullptr;  // retained
  float _absSpeed = 1.0f;
  float _weight = 1.0f;
  float _start = 0.0f;
  float _last = 1.0f;
  bool _playReverse = false;
  float _accTransTime = 0.0f;
  float _lastTime = 0.0f;
  float _originInterval = 0.0f;
  float _frameRate = 30.0f;
  EvaluateType _translateEvaluate = EvaluateType::INT_LINEAR;
  EvaluateType _roteEvaluate = EvaluateType::INT_QUAT_SLERP;
  EvaluateType _scaleEvaluate = EvaluateType::INT_LINEAR;
  Animate3DQuality _quality = Animate3DQuality::QUALITY_HIGH;
  BoneCurves _boneCurves;  // neither side retained
  std::unordered_map<int, ValueMap> _keyFrameUserInfos;
  std::unordered_map<int, EventCustom*> _keyFrameEvent;  // owned
  std::unordered_map<int, Animate3DDisplayedEventInfo> _displayedEventInfo;

  static float _transTime;
};

}  // namespace gx
