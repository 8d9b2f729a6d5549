/*
 * Keeps the timing and pictures of a sprite animation as plain data, apart from whatever plays it.
 * An Animation lists AnimationFrame objects, and each of those points to a SpriteFrame and carries
 * its own length in units together with free-form user data. Time is split over two levels: frames
 * count units, and the animation says how long one unit lasts, so the speed can change without
 * touching the frames. Both types are reference counted and can be cloned.
 */
#pragma once
// Animations as data: a sequence of frames, each showing one sprite frame for a
// number of delay units, with the time per unit, a loop count and whether the
// sprite's earlier frame is put back at the end.
#include <string>
#include <vector>

#include "base/LegacyValues.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace gx {

class SpriteFrame;
class Texture2D;

class AnimationFrame : public Ref, public Clonable {
 public:
  static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);
  AnimationFrame() = default;
  ~AnimationFrame() override;

  bool initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);
  AnimationFrame* clone() const override;

  SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
  void setSpriteFrame(SpriteFrame* frame);
  float getDelayUnits() const { return delayUnits_; }
  // Writes this frame's units only; the total kept in an Animation that lists the frame is a
  // separate number and is not touched here.
  void setDelayUnits(float units) { delayUnits_ = units; }
  const ValueMap& getUserInfo() const { return userInfo_; }
  // Hands out the stored map itself, so edits through the reference change the frame.
  ValueMap& getUserInfo() { return userInfo_; }
  void setUserInfo(const ValueMap& userInfo) { userInfo_ = userInfo; }

 private:
  SpriteFrame* spriteFrame_ = nullptr;
  float delayUnits_ = 0;
  ValueMap userInfo_;
};

class Animation : public Ref, public Clonable {
 public:
  using Frames = std::vector<AnimationFrame*>;

  static Animation* create();
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay = 0,
                                           unsigned int loops = 1);
  static Animation* create(const Frames& frames, float delayPerUnit, unsigned int loops = 1);

  Animation() = default;
  ~Animation() override;

  bool init();
  bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay = 0, unsigned int loops = 1);
  bool initWithAnimationFrames(const Frames& frames, float delayPerUnit, unsigned int loops);
  Animation* clone() const override;

  void addSpriteFrame(SpriteFrame* frame);
  // False when the texture cache gives no texture.
  bool addSpriteFrameWithFile(const std::string& filename);
  void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

  // Length of a single run, with loops left out: 5 units at 0.2 per unit give 1.0.
  float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
  const Frames& getFrames() const { return frames_; }
  void setFrames(const Frames& frames);
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
  unsigned int getLoops() const { return loops_; }
  void setLoops(unsigned int loops) { loops_ = loops; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  float getTotalDelayUnits() const { return totalDelayUnits_; }

 private:
  float totalDelayUnits_ = 0;
  float delayPerUnit_ = 0;
  Frames frames_;
  bool restoreOriginalFrame_ = false;
  // Starts at 0 on plain construction, while the factories that take frames default to 1.
  unsigned int loops_ = 0;
};

}  // namespace gx
