#include "actions/Action.h"

#include "base/StringUtils.h"

namespace gx {

std::string Action::getDescription() const { return StringUtils::format("<Action | Tag = %d", tag_); }

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float d) {
  duration_ = d;
  elapsed_ = 0;
  firstTick_ = true;
  done_ = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
  done_ = false;
}

void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  // Clamped to 0..1 with NaN read as 1 (0/0 for a zero duration), as min(1, x)
  // then max(0, x) answering the number operand would; no library call per step.
  float progress = elapsed_ / duration_;
  if (!(progress <= 1.0f)) {
    progress = 1.0f;
  } else if (progress < 0.0f) {
    progress = 0.0f;
  }
  update(progress);
  done_ = elapsed_ >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float) { done_ = true; }

}  // namespace gx
