// Entering and leaving the running scene, cleanup, scheduling, actions, the
// exchange of the node's services and its script notices.
#include "actions/ActionManager.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/Timer.h"
#include "scene/ComponentRegistry.h"
#include "scene/Node.h"

namespace gx {

namespace {

constexpr int kLuaScriptKind = 1;

enum NodeScriptAction : int {
  kNodeScriptEnter = 0,
  kNodeScriptExit = 1,
  kNodeScriptEnterTransitionFinished = 2,
  kNodeScriptExitTransitionStarted = 3,
  kNodeScriptCleanup = 4,
};

}  // namespace

bool Node::isScriptBound() const { return scriptKind_ == kLuaScriptKind; }

void Node::sendScriptNodeEvent(int actionCode) {
  if (isScriptBound()) ScriptEngineManager::sendNodeEventToLua(this, actionCode);
}

// ---- life cycle ----

void Node::onEnter() {
  // The count follows real changes of running_, so entering an already running node does not count
  // it twice; onExit() takes it down under the matching test.
  if (!running_) ++s_attachedNodeCount;
  if (onEnterCallback_) onEnterCallback_();
  if (componentContainer_ && !componentContainer_->isEmpty()) componentContainer_->onEnter();
  transitionFinished_ = false;
  // A copy: a child's enter may add or remove siblings.
  const Children children = children_;
  for (Node* child : children) child->onEnter();
  // While the children enter, running_ is still false, so anything they schedule on this node is
  // registered with !running_ as its pause argument. resume() comes after them and wakes it.
  resume();
  running_ = true;
  // Lua hears of the enter last, when the children have entered and running_ is already true. A
  // handler can therefore schedule work that starts unpaused.
  sendScriptNodeEvent(kNodeScriptEnter);
}

void Node::onEnterTransitionDidFinish() {
  if (onEnterTransitionDidFinishCallback_) onEnterTransitionDidFinishCallback_();
  transitionFinished_ = true;
  const Children children = children_;
  for (Node* child : children) child->onEnterTransitionDidFinish();
  sendScriptNodeEvent(kNodeScriptEnterTransitionFinished);
}

void Node::onExitTransitionDidStart() {
  if (onExitTransitionDidStartCallback_) onExitTransitionDidStartCallback_();
  const Children children = children_;
  for (Node* child : children) child->onExitTransitionDidStart();
  sendScriptNodeEvent(kNodeScriptExitTransitionStarted);
}

void Node::onExit() {
  if (running_) --s_attachedNodeCount;
  if (onExitCallback_) onExitCallback_();
  if (componentContainer_ && !componentContainer_->isEmpty()) componentContainer_->onExit();
  // The node is paused and marked as not running before its children exit, the reverse of
  // onEnter(), where they come first. Whatever a child's exit schedules on this node is then
  // registered as paused.
  pause();
  running_ = false;
  const Children children = children_;
  for (Node* child : children) child->onExit();
  sendScriptNodeEvent(kNodeScriptExit);
}

void Node::cleanup() {
  // Actions and timers go before the script notice, so a Lua cleanup handler finds none left. The
  // children follow after the node itself, and event listeners are not touched here.
  if (actionManager_) actionManager_->removeAllActionsFromTarget(this);
  if (scheduler_) scheduler_->unscheduleAllForTarget(this);
  sendScriptNodeEvent(kNodeScriptCleanup);
  const Children children = children_;
  for (Node* child : children) child->cleanup();
}

// Acts on this node alone: children keep running and running_ keeps its value.
void Node::pause() {
  if (scheduler_) scheduler_->pauseTarget(this);
  if (actionManager_) actionManager_->pauseTarget(this);
  if (eventDispatcher_) eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
  if (scheduler_) scheduler_->resumeTarget(this);
  if (actionManager_) actionManager_->resumeTarget(this);
  if (eventDispatcher_) eventDispatcher_->resumeEventListenersForTarget(this);
}

// ---- scheduling ----

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  // A node outside the running scene registers paused, and the resume() in onEnter() starts it.
  if (scheduler_) scheduler_->scheduleUpdate(this, priority, !running_);
}

void Node::scheduleUpdateWithPriorityLua(int handlerId, int priority) {
  // Must come before the new id is stored: it hands the earlier handler id back to the engine and
  // zeroes the field, so running it later would wipe out handlerId.
  unscheduleUpdate();
  updateScriptHandler_ = handlerId;
  if (scheduler_) scheduler_->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
  if (scheduler_) scheduler_->unscheduleUpdate(this);
  // Zero stands for no handler. The id is cleared even when there is no current engine, so
  // update() stops dispatching in either case.
  if (updateScriptHandler_) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      engine->forgetHandlerId(updateScriptHandler_);
    }
    updateScriptHandler_ = 0;
  }
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
  if (!selector || !scheduler_) return;
  scheduler_->scheduleSelector(selector, this, interval, kRepeatForever, 0.0f, !running_);
}

void Node::unschedule(SEL_SCHEDULE selector) {
  if (!selector || !scheduler_) return;
  scheduler_->unscheduleSelector(selector, this);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduler_ && scheduler_->isScheduled(key, const_cast<Node*>(this));
}

void Node::update(float delta) {
  // The script handler runs before the components, and the event carries its own copy of the id,
  // so a handler that unschedules itself does not alter the event in flight.
  if (updateScriptHandler_) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      ScheduleScriptEventData data{updateScriptHandler_, delta, nullptr};
      ScriptEvent event{ScriptEventKind::Schedule, &data};
      engine->dispatchScriptEvent(&event);
    }
  }
  if (componentContainer_ && !componentContainer_->isEmpty()) componentContainer_->updateAll(delta);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
  // The action comes back even when there is no manager to run it, so a non-null result does not
  // prove that it was started.
  if (!action || !actionManager_) return action;
  actionManager_->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  if (actionManager_) actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (actionManager_) actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (actionManager_) actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  if (actionManager_) actionManager_->removeAllActionsByTag(tag, this);
}

void Node::stopActionsByFlags(unsigned int flags) {
  if (flags && actionManager_) actionManager_->removeActionsByFlags(flags, this);
}

Action* Node::getActionByTag(int tag) {
  return actionManager_ ? actionManager_->getActionByTag(tag, this) : nullptr;
}

ssize_t Node::getNumberOfRunningActions() const {
  return actionManager_ ? actionManager_->getNumberOfRunningActionsInTarget(this) : 0;
}

ssize_t Node::getNumberOfRunningActionsByTag(int tag) const {
  return actionManager_ ? actionManager_->getNumberOfRunningActionsInTargetByTag(this, tag) : 0;
}

// ---- exchanging the services ----

void Node::setScheduler(Scheduler* scheduler) {
  if (scheduler == scheduler_) return;
  // Timers are dropped, not carried over, and must be scheduled again on the new scheduler. This
  // has to happen while scheduler_ still names the old one. Retaining the new one before releasing
  // the old keeps it alive if the old one held its last reference.
  if (scheduler_) scheduler_->unscheduleAllForTarget(this);
  if (scheduler) scheduler->retain();
  if (scheduler_) scheduler_->release();
  scheduler_ = scheduler;
}

void Node::setActionManager(ActionManager* actionManager) {
  if (actionManager == actionManager_) return;
  // As with the scheduler, running actions end here and do not move to the new manager.
  if (actionManager_) actionManager_->removeAllActionsFromTarget(this);
  if (actionManager) actionManager->retain();
  if (actionManager_) actionManager_->release();
  actionManager_ = actionManager;
}

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
  if (dispatcher == eventDispatcher_) return;
  // Listeners bound to this node are removed from the old dispatcher and have to be registered
  // again on the new one.
  if (eventDispatcher_) eventDispatcher_->removeEventListenersForTarget(this);
  if (dispatcher) dispatcher->retain();
  if (eventDispatcher_) eventDispatcher_->release();
  eventDispatcher_ = dispatcher;
}

}  // namespace gx
