/*
 * Holds the frames of a sprite animation with their timing. An AnimationFrame pairs a sprite frame
 * with a length in delay units and user data; an Animation owns a list of them, a delay per unit,
 * a loop count and a running total of units. The create functions hand out autoreleased objects,
 * and each frame in the list carries one reference that the destructor gives back.
 */
#include "scene/Animation.h"

#include <new>

#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/SpriteFrame.h"

namespace gx {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
  auto* frame = new (std::nothrow) AnimationFrame();
  if (!frame) return nullptr;
  frame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
  frame->autorelease();
  return frame;
}

AnimationFrame::~AnimationFrame() {
  if (spriteFrame_) spriteFrame_->release();
}

bool AnimationFrame::initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
  setSpriteFrame(spriteFrame);
  delayUnits_ = delayUnits;
  // Skips the copy when the caller passes this frame's own map.
  if (&userInfo != &userInfo_) userInfo_ = userInfo;
  return true;
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
  // Retain before release, so setting the same sprite frame again cannot destroy it in between.
  if (frame) frame->retain();
  if (spriteFrame_) spriteFrame_->release();
  spriteFrame_ = frame;
}

AnimationFrame* AnimationFrame::clone() const {
  auto* copy = new (std::nothrow) AnimationFrame();
  if (!copy) return nullptr;
  // The sprite frame is cloned too, so changes to the copy's picture do not reach this frame.
  copy->initWithSpriteFrame(spriteFrame_ ? spriteFrame_->clone() : nullptr, delayUnits_, userInfo_);
  copy->autorelease();
  return copy;
}

Animation* Animation::create() {
  auto* animation = new (std::nothrow) Animation();
  if (!animation) return nullptr;
  animation->init();
  animation->autorelease();
  return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay,
                                             unsigned int loops) {
  auto* animation = new (std::nothrow) Animation();
  if (!animation) return nullptr;
  animation->initWithSpriteFrames(frames, delay, loops);
  animation->autorelease();
  return animation;
}

Animation* Animation::create(const Frames& frames, float delayPerUnit, unsigned int loops) {
  auto* animation = new (std::nothrow) Animation();
  if (!animation) return nullptr;
  animation->initWithAnimationFrames(frames, delayPerUnit, loops);
  animation->autorelease();
  return animation;
}

Animation::~Animation() {
  for (AnimationFrame* frame : frames_) frame->release();
}

bool Animation::init() {
  loops_ = 1;
  delayPerUnit_ = 0;
  return true;
}

// Appends each sprite frame with a length of 1 unit, so `delay` becomes the time per frame: four
// frames give a total of 4 units.
bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned int loops) {
  delayPerUnit_ = delay;
  loops_ = loops;
  for (SpriteFrame* frame : frames) addSpriteFrame(frame);
  return true;
}

bool Animation::initWithAnimationFrames(const Frames& frames, float delayPerUnit, unsigned int loops) {
  delayPerUnit_ = delayPerUnit;
  loops_ = loops;
  setFrames(frames);
  // Summed over the member list, from which setFrames has already dropped null entries. Frames of
  // 1, 2 and 0.5 units add up to 3.5.
  for (AnimationFrame* frame : frames_) totalDelayUnits_ += frame->getDelayUnits();
  return true;
}

void Animation::setFrames(const Frames& frames) {
  // The new frames are retained before the old ones are released, so a frame that is in both lists
  // survives the change.
  for (AnimationFrame* frame : frames)
    if (frame) frame->retain();
  Frames old = std::move(frames_);
  frames_.clear();
  for (AnimationFrame* frame : frames)
    if (frame) frames_.push_back(frame);
  for (AnimationFrame* frame : old) frame->release();
}

// The copy gets its own list but shares the AnimationFrame objects, each retained once more;
// changing a frame's delay or sprite frame shows in both animations. AnimationFrame::clone is the
// way to separate them.
Animation* Animation::clone() const {
  auto* copy = new (std::nothrow) Animation();
  if (!copy) return nullptr;
  copy->initWithAnimationFrames(frames_, delayPerUnit_, loops_);
  copy->setRestoreOriginalFrame(restoreOriginalFrame_);
  copy->autorelease();
  return copy;
}

void Animation::addSpriteFrame(SpriteFrame* spriteFrame) {
  AnimationFrame* frame = AnimationFrame::create(spriteFrame, 1, ValueMap());
  if (!frame) return;
  // create returned an autoreleased frame; this reference is the one the list owns and the
  // destructor releases.
  frame->retain();
  frames_.push_back(frame);
  totalDelayUnits_ += 1;
}

bool Animation::addSpriteFrameWithFile(const std::string& filename) {
  // peekInstance may give null, so a missing director or cache ends in false just like an image
  // that does not load, and the list stays as it was.
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
  if (!texture) return false;
  // The rectangle starts at the origin and spans the whole content size, so the full image becomes
  // one frame.
  addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize())));
  return true;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
  addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

}  // namespace gx
