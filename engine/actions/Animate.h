#pragma once
// Plays the frames of an Animation on a sprite, each for its share of the
// duration, and announces frames that carry user information with the custom
// event "GXAnimationFrameDisplayedNotification".
#include <vector>

#include "actions/Action.h"
#include "base/Value.h"

namespace gx {

class Animation;
class EventCustom;
class Sprite;
class SpriteFrame;

// The user data of "GXAnimationFrameDisplayedNotification".
struct AnimationFrameDisplayedEventData {
  Node* target = nullptr;
  const ValueMap* userInfo = nullptr;
};

class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;

  bool initWithAnimation(Animation* animation);
  Animation* getAnimation() const { return animation_; }
  // Keeps the split times and the duration of the earlier animation.
  void setAnimation(Animation* animation);
  int getCurrentFrameIndex() const { return currentFrameIndex_; }

  Animate* clone() const override;
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  std::vector<float> splitTimes_;
  int nextFrame_ = 0;
  SpriteFrame* originalFrame_ = nullptr;
  int currentFrameIndex_ = 0;
  unsigned int executedLoops_ = 0;
  Animation* animation_ = nullptr;
  EventCustom* frameDisplayedEvent_ = nullptr;
  AnimationFrameDisplayedEventData frameDisplayedData_;
  // The target as a sprite; null when the start refused a target of another class.
  Sprite* sprite_ = nullptr;
};

}  // namespace gx
