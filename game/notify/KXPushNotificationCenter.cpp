/*
 * Passes notification requests on to the platform center and ties that center to the app's life
 * cycle. When the app is about to lose focus, the registered Lua handler is called; when it
 * becomes active again, all notifications are removed. Both reactions hang on two event listeners,
 * which getInstance() checks on each call and puts on the current dispatcher if either was lost.
 */
#include "notify/KXPushNotificationCenter.h"

#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "notify/KXPushNotificationCenterIOS.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"

namespace {

KXPushNotificationCenter* s_pushCenter = nullptr;

}  // namespace

// Null only when the allocation fails.
KXPushNotificationCenter* KXPushNotificationCenter::getInstance() {
  if (!s_pushCenter) {
    s_pushCenter = new (std::nothrow) KXPushNotificationCenter();
    if (s_pushCenter) s_pushCenter->init();
  } else {
    // The center outlives the game's purge, which replaces the director.
    s_pushCenter->listenOnCurrentDirector();
  }
  return s_pushCenter;
}

void KXPushNotificationCenter::destroyInstance() {
  KXPushNotificationCenter* center = s_pushCenter;
  // Cleared before the release, so code that runs during it does not get the center that is going
  // away.
  s_pushCenter = nullptr;
  if (center) center->release();
}

void KXPushNotificationCenter::init() {
  // Fetched before the listeners are added, as one of them uses it.
  KXPushNotificationCenter_iOS::getInstance();
  listenOnCurrentDirector();
}

// Costs little when both listeners are in place, so it can run on each getInstance().
void KXPushNotificationCenter::listenOnCurrentDirector() {
  // A listener left unregistered was dropped with its dispatcher (a purge) or
  // removed by someone else: both are added again on the current one.
  if (resignListener_ && resignListener_->isRegistered() && becomeActiveListener_ &&
      becomeActiveListener_->isRegistered()) {
    return;
  }
  gx::EventDispatcher* dispatcher = gx::Director::getInstance()->getEventDispatcher();
  // Both are replaced even if only one was lost; the one still registered is removed first, or its
  // event would be handled twice.
  for (gx::EventListenerCustom** slot : {&resignListener_, &becomeActiveListener_}) {
    if (!*slot) continue;
    if ((*slot)->isRegistered()) dispatcher->removeEventListener(*slot);
    (*slot)->release();
    *slot = nullptr;
  }
  resignListener_ = dispatcher->addCustomEventListener("US_APP_WILL_RESIGN_ACTIVE",
                                                       [this](gx::EventCustom*) { notifyHandler(true); });
  becomeActiveListener_ = dispatcher->addCustomEventListener("US_APP_DID_BECOME_ACTIVE", [](gx::EventCustom*) {
    KXPushNotificationCenter_iOS::getInstance()->removeAllNotification();
  });
  // Kept alive here, so the destructor can remove them even after a purge dropped them.
  if (resignListener_) resignListener_->retain();
  if (becomeActiveListener_) becomeActiveListener_->retain();
}

// Without a director there is no dispatcher to leave, and only the references retained here are
// released.
KXPushNotificationCenter::~KXPushNotificationCenter() {
  // The listeners call into this object: they go with it.
  if (gx::Director* director = gx::Director::peekInstance()) {
    gx::EventDispatcher* dispatcher = director->getEventDispatcher();
    if (resignListener_) dispatcher->removeEventListener(resignListener_);
    if (becomeActiveListener_) dispatcher->removeEventListener(becomeActiveListener_);
  }
  if (resignListener_) resignListener_->release();
  if (becomeActiveListener_) becomeActiveListener_->release();
  handlerId_ = 0;
  // The pointer may already name a newer center, which must stay.
  if (s_pushCenter == this) s_pushCenter = nullptr;
}

void KXPushNotificationCenter::registerNotificationHandle(int handlerId) {
  // Replacing 7 by 9 forgets 7 in the engine; registering 9 again forgets nothing, as that would
  // drop the handler just set.
  if (handlerId_ > 0 && handlerId_ != handlerId) {
    if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handlerId_);
  }
  handlerId_ = handlerId;
}

// The handler receives one argument, a table with the field "flag". It has to be on the stack
// before the call, whose 1 is the number of arguments. Without a handler or a Lua engine the event
// passes silently.
void KXPushNotificationCenter::notifyHandler(bool flag) {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  if (handlerId_ == 0 || !engine || !engine->getLuaStack()) return;
  gx::LuaValueDict table;
  table["flag"] = gx::LuaValue::fromBool(flag);
  gx::LuaStack* stack = engine->getLuaStack();
  stack->pushTaggedDict(table);
  stack->callHandler(handlerId_, 1);
}

// The text is handed on as a pointer into the argument, valid only until this call returns.
void KXPushNotificationCenter::addLocalNotificationSinceTime(int seconds, const std::string& body) {
  KXPushNotificationCenter_iOS::getInstance()->addLocalNotificationSinceTime(seconds, body.c_str());
}

void KXPushNotificationCenter::addLocalNotificationAtNextTime(const std::string& time, const std::string& body,
                                                              const std::string& weekDays) {
  KXPushNotificationCenter_iOS::getInstance()->addLocalNotificationAtNextTime(time.c_str(), body.c_str(),
                                                                              weekDays.c_str());
}

void KXPushNotificationCenter::setInvalidNotificationTimeInterval(const std::string& time, int hours) {
  KXPushNotificationCenter_iOS::getInstance()->setInvalidNotificationTimeInterval(time.c_str(), hours);
}

void KXPushNotificationCenter::setNotificationSoundName(const std::string& name) {
  KXPushNotificationCenter_iOS::getInstance()->setNotificationSoundName(name.c_str());
}

void KXPushNotificationCenter::active() { KXPushNotificationCenter_iOS::getInstance()->active(); }

// The same removal that becoming active triggers, here on request.
void KXPushNotificationCenter::removeAllNotification() {
  KXPushNotificationCenter_iOS::getInstance()->removeAllNotification();
}
