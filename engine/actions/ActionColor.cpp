// Visibility, opacity and colour actions, and the number interpolation.
#include <cmath>
#include <new>
#include <utility>

#include "actions/ActionProperty.h"
#include "base/Log.h"
#include "base/RefLiveSet.h"
#include "scene/Node.h"

namespace gx {

namespace {

// Truncated toward zero and kept to its low 8 bits, so values past 0..255 wrap.
uint8_t colorLowByte(float value) { return static_cast<uint8_t>(static_cast<int>(value) & 0xff); }

// The linked fade is not owned and may be gone (freed by a script or before this
// copy): only a live one is read, and only as a fade (its address may be reused).
const FadeTo* actionColorLiveFade(const FadeTo* fade) {
  return dynamic_cast<const FadeTo*>(RefLiveSet::contains(fade));
}

}  // namespace

// ---- Blink ----------------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) {
  // The nothrow new may give null; the && then skips the init, and finishActionCreate passes the
  // null on.
  auto* action = new (std::nothrow) Blink();
  return finishActionCreate(action, action && action->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks) {
  // Zero blinks are accepted; update then keeps the node hidden until stop.
  if (blinks < 0) {
    log("Blink::initWithDuration error:blinks should be >= 0");
    return false;
  }
  ActionInterval::initWithDuration(duration);
  times_ = blinks;
  return true;
}

Blink* Blink::clone() const { return create(duration_, times_); }
// Blinking has no direction, so the reverse is a plain copy.
Blink* Blink::reverse() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) originalVisible_ = target->isVisible();
}

// Restores the visibility seen at the start, since the last update can leave the node hidden. This
// has to come before the base stop, which clears target_.
void Blink::stop() {
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

// Each blink takes an equal slice of the progress, hidden in its first half and visible in its
// second. With 2 blinks a slice is 0.5, so t = 0.1 hides the node and t = 0.3 shows it. With 0
// blinks the slice is infinite and the test is never true.
void Blink::update(float t) {
  if (!target_ || isDone()) return;
  float slice = 1.0f / static_cast<float>(times_);
  float m = std::fmod(t, slice);
  target_->setVisible(m > slice * 0.5f);
}

// ---- FadeTo / FadeIn / FadeOut --------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* action = new (std::nothrow) FadeTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
  ActionInterval::initWithDuration(duration);
  toOpacity_ = opacity;
  return true;
}

FadeTo* FadeTo::clone() const { return create(duration_, toOpacity_); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at the start rather than at creation, so the fade begins from whatever opacity the node
  // has by then.
  if (target) fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float from = fromOpacity_;
  float to = toOpacity_;
  // From 100 to 200, t = 0.25 gives 125. A t outside 0..1 can leave the byte range and wrap: from
  // 0 to 255, t = 1.1 gives 280, which is stored as 24.
  target_->setOpacity(colorLowByte(from + (to - from) * t));
}

FadeIn* FadeIn::create(float duration) {
  auto* action = new (std::nothrow) FadeIn();
  return finishActionCreate(action, action && action->FadeTo::initWithDuration(duration, 255));
}

// The copy does not take over the link to a reverse action, so it fades to 255 even where this one
// would return to another opacity.
FadeIn* FadeIn::clone() const { return create(duration_); }

// The returned fade out is linked to this action, so that it can end at the opacity this one
// started from instead of at 0. The link holds no reference, and the cast only serves the setter:
// the linked fade is just read.
FadeTo* FadeIn::reverse() const {
  FadeOut* action = FadeOut::create(duration_);
  if (action) action->setReverseAction(const_cast<FadeIn*>(this));
  return action;
}

// Registered before it is stored, because actionColorLiveFade later asks the live set about this
// pointer.
void FadeIn::setReverseAction(FadeTo* action) {
  RefLiveSet::add(action);
  reverseAction_ = action;
}

// The end value is worked out anew at each start, so it follows the latest start of the linked
// fade. Without a live link it is fully opaque.
void FadeIn::startWithTarget(Node* target) {
  const FadeTo* reverse = actionColorLiveFade(reverseAction_);
  toOpacity_ = reverse ? reverse->fromOpacity_ : 255;
  FadeTo::startWithTarget(target);
}

FadeOut* FadeOut::create(float duration) {
  auto* action = new (std::nothrow) FadeOut();
  return finishActionCreate(action, action && action->FadeTo::initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(duration_); }

FadeTo* FadeOut::reverse() const {
  FadeIn* action = FadeIn::create(duration_);
  if (action) action->setReverseAction(const_cast<FadeOut*>(this));
  return action;
}

void FadeOut::setReverseAction(FadeTo* action) {
  RefLiveSet::add(action);
  reverseAction_ = action;
}

// Mirrors FadeIn: if the linked fade in began at opacity 40, this one ends at 40. Without a live
// link it ends at 0.
void FadeOut::startWithTarget(Node* target) {
  const FadeTo* reverse = actionColorLiveFade(reverseAction_);
  toOpacity_ = reverse ? reverse->fromOpacity_ : 0;
  FadeTo::startWithTarget(target);
}

// ---- TintTo / TintBy ------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  auto* action = new (std::nothrow) TintTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, red, green, blue));
}

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  ActionInterval::initWithDuration(duration);
  to_ = Color3B(red, green, blue);
  return true;
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) from_ = target->getColor();
}

// Each channel moves on its own from the colour read at the start; at t = 1 all three are exactly
// the target.
void TintTo::update(float t) {
  if (!target_) return;
  auto channel = [t](uint8_t from, uint8_t to) {
    return colorLowByte(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
  };
  target_->setColor(Color3B(channel(from_.r, to_.r), channel(from_.g, to_.g), channel(from_.b, to_.b)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  auto* action = new (std::nothrow) TintBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue));
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  ActionInterval::initWithDuration(duration);
  deltaR_ = deltaRed;
  deltaG_ = deltaGreen;
  deltaB_ = deltaBlue;
  return true;
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

// Negating the deltas undoes the change relative to the colour the node has when the reverse
// starts, not the one it had before this action.
TintBy* TintBy::reverse() const {
  return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                static_cast<int16_t>(-deltaB_));
}

// The start colour is widened to 16 bits to be added to signed deltas. A null target leaves the
// earlier start values in place.
void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  const Color3B& color = target->getColor();
  fromR_ = color.r;
  fromG_ = color.g;
  fromB_ = color.b;
}

// Sums outside 0..255 wrap rather than clamp: 200 with a delta of 100 ends at 300, stored as 44,
// and 50 with a delta of -100 ends at -50, stored as 206.
void TintBy::update(float t) {
  if (!target_) return;
  auto channel = [t](int16_t from, int16_t delta) {
    return colorLowByte(static_cast<float>(from) + static_cast<float>(delta) * t);
  };
  target_->setColor(Color3B(channel(fromR_, deltaR_), channel(fromG_, deltaG_), channel(fromB_, deltaB_)));
}

// ---- ActionFloat ----------------------------------------------------------------------

ActionFloat* ActionFloat::create(float duration, float from, float to, ActionFloatCallback callback) {
  auto* action = new (std::nothrow) ActionFloat();
  return finishActionCreate(action, action && action->initWithDuration(duration, from, to, std::move(callback)));
}

bool ActionFloat::initWithDuration(float duration, float from, float to, ActionFloatCallback callback) {
  ActionInterval::initWithDuration(duration);
  from_ = from;
  to_ = to;
  callback_ = std::move(callback);
  return true;
}

ActionFloat* ActionFloat::clone() const { return create(duration_, from_, to_, callback_); }
// Swaps the two ends and hands a copy of the same callback to the new action.
ActionFloat* ActionFloat::reverse() const { return create(duration_, to_, from_, callback_); }

void ActionFloat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Worked out at the start, so update has no valid delta before startWithTarget has run.
  delta_ = to_ - from_;
}

// Counts back from the end value, so t = 1 gives exactly to_ with no rounding. From 10 to 20, t =
// 0.25 gives 20 - 10 * 0.75 = 12.5. No target is needed, and an empty callback is skipped.
void ActionFloat::update(float t) {
  if (callback_) callback_(to_ - delta_ * (1 - t));
}

}  // namespace gx
