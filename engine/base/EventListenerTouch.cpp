/*
 * Both touch listener kinds are set up here: each registers under its own type and id, and differs
 * in what it needs before it counts as available. The one-by-one kind also carries state, the
 * claimed touches and the swallow flag, which the dispatcher reaches as a friend.
 */
#include "base/EventListenerTouch.h"

#include <new>

namespace gx {

// Touch listeners leave the plain callback empty: the dispatcher calls their
// typed callbacks itself.

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
  if (!listener) return nullptr;
  listener->init();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchOneByOne::init() {
  return EventListener::init(Type::TOUCH_ONE_BY_ONE, kListenerIdTouchOneByOne, nullptr);
}

// onTouchBegan is required because its answer is what claims a touch; without it the other three
// callbacks would have nothing to receive.
bool EventListenerTouchOneByOne::checkAvailable() { return static_cast<bool>(onTouchBegan); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onTouchBegan = onTouchBegan;
  copy->onTouchMoved = onTouchMoved;
  copy->onTouchEnded = onTouchEnded;
  copy->onTouchCancelled = onTouchCancelled;
  // Besides the callbacks the clone takes over the current claims, as the same plain Touch
  // pointers, and the swallow setting. The two lists are separate from then on.
  copy->claimedTouches_ = claimedTouches_;
  copy->needSwallow_ = needSwallow_;
  return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  auto* listener = new (std::nothrow) EventListenerTouchAllAtOnce();
  if (!listener) return nullptr;
  listener->init();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchAllAtOnce::init() {
  return EventListener::init(Type::TOUCH_ALL_AT_ONCE, kListenerIdTouchAllAtOnce, nullptr);
}

// Any single phase is enough here, as there is no claiming step that the later phases depend on.
bool EventListenerTouchAllAtOnce::checkAvailable() {
  return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onTouchesBegan = onTouchesBegan;
  copy->onTouchesMoved = onTouchesMoved;
  copy->onTouchesEnded = onTouchesEnded;
  copy->onTouchesCancelled = onTouchesCancelled;
  return copy;
}

}  // namespace gx
