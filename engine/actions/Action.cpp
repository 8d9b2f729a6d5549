#include "actions/Action.h"

#include <unordered_set>

#include "base/Log.h"
#include "base/StringUtils.h"

namespace gx {

std::string Action::getDescription() const { return StringUtils::format("<Action | Tag = %d", tag_); }

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

// The actions one containsAction call has already looked at.
class VisitedActions {
 public:
  bool firstVisit(const Action* action) { return seen_.insert(action).second; }

 private:
  std::unordered_set<const Action*> seen_;
};

bool Action::containsAction(const Action* action) const {
  VisitedActions visited;
  visited.firstVisit(this);
  return containsActionVisited(action, visited);
}

bool Action::innerContains(const Action* inner, const Action* action, VisitedActions& visited) {
  if (!inner || !visited.firstVisit(inner)) return false;
  return inner->containsActionVisited(action, visited);
}

thread_local const Action* FreshAction::current_ = nullptr;

bool Action::canHold(const Action* inner, const char* who) const {
  if (!inner || FreshAction::is(this) || !inner->containsAction(this)) return true;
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
