#include "actions/Action.h"

#include <unordered_set>
#include <vector>

#include "base/Log.h"
#include "base/StringUtils.h"

namespace gx {

std::string Action::getDescription() const { return StringUtils::format("<Action | Tag = %d", tag_); }

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

// The actions one containsAction call has already looked at, and those still
// to look into: the walk keeps its own list, so a chain as long as a list does
// not nest one call per link.
class VisitedActions {
 public:
  bool firstVisit(const Action* action) { return seen_.insert(action).second; }
  void lookInto(const Action* action) { pending_.push_back(action); }
  const Action* next() {
    if (pending_.empty()) return nullptr;
    const Action* action = pending_.back();
    pending_.pop_back();
    return action;
  }

 private:
  std::unordered_set<const Action*> seen_;
  std::vector<const Action*> pending_;
};

bool Action::containsAction(const Action* action) const {
  VisitedActions visited;
  visited.firstVisit(this);
  for (const Action* next = this; next; next = visited.next())
    if (next->containsActionVisited(action, visited)) return true;
  return false;
}

bool Action::innerContains(const Action* inner, const Action*, VisitedActions& visited) {
  // Looked into by containsAction's loop, which asks it about `action`.
  if (inner && visited.firstVisit(inner)) visited.lookInto(inner);
  return false;
}

void Action::releaseInner(Action* inner) {
  if (!inner) return;
  // The releases queued by the destructors the outermost one sets off, oldest first.
  static thread_local std::vector<Action*>* queue = nullptr;
  if (queue) {
    queue->push_back(inner);
    return;
  }
  std::vector<Action*> pending{inner};
  queue = &pending;
  for (size_t i = 0; i < pending.size(); ++i) pending[i]->release();
  queue = nullptr;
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
