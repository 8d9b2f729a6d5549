#include "actions/Action.h"

#include "base/Log.h"
#include "base/StringUtils.h"

namespace gx {

std::string Action::getDescription() const { return StringUtils::format("<Action | Tag = %d", tag_); }

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool Action::canHold(const Action* inner, const char* who) const {
  if (!inner || !inner->containsAction(this)) return true;
  log("%s error: the action would run itself", who);
  return false;
}

bool ActionInterval::initWithDuration(float d) {
  duration_ = d;
  elapsed_ = 0;
  firstTick_ = true;
  doneState_.done = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
  doneState_.done = false;
}

void ActionInterval::step(float dt) {
  update(advance(dt));
  settle();
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  doneState_.done = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float) { doneState_.done = true; }

}  // namespace gx
