/*
 * Keeps a list of observers and delivers a named post by calling a member function on the target
 * of each match. The single center is built on first use. Its observers point to targets and
 * senders without retaining them, so a target must be taken out with removeAllObservers before it
 * dies. Script observers share the list, but posts skip them and their handler is looked up by
 * name.
 */
#include "base/NotificationCenter.h"

#include <new>

#include "base/LegacyArray.h"

namespace gx {

namespace {
__NotificationCenter* s_center = nullptr;
}  // namespace

// --- observers -------------------------------------------------------------------------

NotificationObserver::NotificationObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                           Ref* sender)
    : _target(target), _selector(selector), _name(name), _sender(sender) {}

void NotificationObserver::performSelector(Ref* sender) {
  // An observer made by addScriptObserver has a null selector and would stop here.
  if (!_target || !_selector) return;
  (_target->*_selector)(sender ? sender : _sender);
}

// --- center ----------------------------------------------------------------------------

__NotificationCenter* __NotificationCenter::getInstance() {
  if (!s_center) {
    auto* center = new (std::nothrow) __NotificationCenter();
    if (center && !center->init()) {
      delete center;
      center = nullptr;
    }
    // After a failed init this stores null, so the next call tries again.
    s_center = center;
  }
  return s_center;
}

void __NotificationCenter::destroyInstance() {
  if (s_center) s_center->release();
  s_center = nullptr;
}

bool __NotificationCenter::init() {
  _observers = __Array::createWithCapacity(3);
  if (!_observers) return false;
  // Keeps the array for the center's lifetime; the destructor's release pairs with it.
  _observers->retain();
  return true;
}

__NotificationCenter::~__NotificationCenter() {
  if (_observers) _observers->release();
}

bool __NotificationCenter::observerExisted(Ref* target, const std::string& name, Ref* sender) const {
  for (int64_t i = 0; i < _observers->count(); ++i) {
    auto* observer = static_cast<NotificationObserver*>(_observers->getObjectAtIndex(i));
    // A null sender is compared like any other value here, so one target may observe a name both
    // for sender A and for all senders. The selector is not compared: a registration that differs
    // only in its selector counts as a duplicate.
    if (observer->getName() == name && observer->getTarget() == target && observer->getSender() == sender)
      return true;
  }
  return false;
}

void __NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                       Ref* sender) {
  if (observerExisted(target, name, sender)) return;
  auto* observer = new (std::nothrow) NotificationObserver(target, selector, name, sender);
  if (!observer) return;
  observer->autorelease();
  _observers->addObject(observer);
}

void __NotificationCenter::addScriptObserver(Ref* target, int handler, const std::string& name) {
  if (observerExisted(target, name, nullptr)) return;
  auto* observer = new (std::nothrow) NotificationObserver(target, nullptr, name, nullptr);
  if (!observer) return;
  observer->setHandler(handler);
  observer->autorelease();
  _observers->addObject(observer);
}

int __NotificationCenter::removeAllObservers(Ref* target) {
  // Matches are collected first and removed afterwards, so indices do not shift during the walk.
  __Array* doomed = __Array::createWithCapacity(_observers->count());
  if (!doomed) return 0;
  for (int64_t i = 0; i < _observers->count(); ++i) {
    auto* observer = static_cast<NotificationObserver*>(_observers->getObjectAtIndex(i));
    if (observer->getTarget() == target) doomed->addObject(observer);
  }
  _observers->removeObjectsInArray(doomed);
  return static_cast<int>(doomed->count());
}

void __NotificationCenter::postNotification(const std::string& name, Ref* sender) {
  __Array* copy = __Array::createWithCapacity(_observers->capacity());
  if (!copy) return;
  copy->addObjectsFromArray(_observers);

  // Targets are held for the length of the post: a callback that destroys another
  // observer's target must not leave a later call in this walk with a dead object.
  for (int64_t i = 0; i < copy->count(); ++i) {
    auto* observer = static_cast<NotificationObserver*>(copy->getObjectAtIndex(i));
    if (observer->getTarget()) observer->getTarget()->retain();
  }
  for (int64_t i = 0; i < copy->count(); ++i) {
    auto* observer = static_cast<NotificationObserver*>(copy->getObjectAtIndex(i));
    if (observer->getName() != name) continue;
    // Senders conflict only when both are set and differ. An observer bound to A misses a post
    // from B, but hears a post with a null sender and is then handed A.
    if (observer->getSender() != sender && observer->getSender() && sender) continue;
    if (observer->getHandler() != 0) continue;
    observer->performSelector(sender);
  }
  // Walks the same copy again so that each retain above gets its release, even if a callback has
  // removed the observer from the center.
  for (int64_t i = 0; i < copy->count(); ++i) {
    auto* observer = static_cast<NotificationObserver*>(copy->getObjectAtIndex(i));
    if (observer->getTarget()) observer->getTarget()->release();
  }
}

void __NotificationCenter::postNotification(const std::string& name) { postNotification(name, nullptr); }

int __NotificationCenter::getObserverHandlerByName(const std::string& name) const {
  if (name.empty()) return 0;
  for (int64_t i = 0; i < _observers->count(); ++i) {
    auto* observer = static_cast<NotificationObserver*>(_observers->getObjectAtIndex(i));
    // The first match decides, even if it is a selector observer, whose handler is 0 by default.
    if (observer->getName() == name) return observer->getHandler();
  }
  return 0;
}

}  // namespace gx
