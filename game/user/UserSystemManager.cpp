/*
 * Keeps one manager and one plug-in for the process and links them to Lua. Calls from the scripts
 * go straight to the plug-in and do nothing, or return false or an empty string, when there is
 * none. Results come back through the notification center to the Callback methods, which call the
 * Lua handler ids stored by the setters. The plug-in is made in the constructor, so its class has
 * to be registered before the first getInstance.
 */
#include "user/UserSystemManager.h"

#include <rapidjson/document.h>

#include <memory>
#include <new>

#include "base/Director.h"
#include "base/LegacyValues.h"
#include "base/NotificationCenter.h"
#include "platform/Application.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "user/UserSystemBase.h"

namespace {

UserSystemManager* s_userSystemManager = nullptr;

// Kept outside the manager, so the plug-in does not depend on one manager's lifetime. The
// function-local static is built on first use, and the reference lets callers fill or reset it.
std::unique_ptr<tolvik::UserSystemBase>& userSystemPluginSlot() {
  static std::unique_ptr<tolvik::UserSystemBase> plugin;
  return plugin;
}

gx::LuaStack* userSystemLuaStack() {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  return engine ? engine->getLuaStack() : nullptr;
}

}  // namespace

UserSystemManager* UserSystemManager::getInstance() {
  // With nothrow, running out of memory gives a null return here instead of an exception.
  if (!s_userSystemManager) s_userSystemManager = new (std::nothrow) UserSystemManager();
  return s_userSystemManager;
}

void UserSystemManager::destroyInstance() {
  UserSystemManager* manager = s_userSystemManager;
  // Cleared before the release, so that a getInstance call during teardown cannot hand out the
  // manager being given up. The plug-in goes last.
  s_userSystemManager = nullptr;
  if (manager) manager->release();
  userSystemPluginSlot().reset();
}

tolvik::UserSystemBase* UserSystemManager::getPlugin() { return userSystemPluginSlot().get(); }

UserSystemManager::UserSystemManager() {
  gx::__NotificationCenter* center = gx::__NotificationCenter::getInstance();
  // All five observers are added before the plug-in is made, so an event sent while it is being
  // created is not missed.
  center->addObserver(this, static_cast<gx::SEL_CallFuncO>(&UserSystemManager::initCallback), tolvik::kUSInitCallback,
                      nullptr);
  center->addObserver(this, static_cast<gx::SEL_CallFuncO>(&UserSystemManager::loginCallback), tolvik::kUSLoginCallback,
                      nullptr);
  center->addObserver(this, static_cast<gx::SEL_CallFuncO>(&UserSystemManager::logoutCallback),
                      tolvik::kUSLogoutCallback, nullptr);
  center->addObserver(this, static_cast<gx::SEL_CallFuncO>(&UserSystemManager::extraAPICallback),
                      tolvik::kUSExtraApiCallback, nullptr);
  center->addObserver(this, static_cast<gx::SEL_CallFuncO>(&UserSystemManager::purchaseCallback),
                      tolvik::kUSPurchaseCallback, nullptr);
  // Made once; a later manager keeps the plug-in it finds.
  if (!userSystemPluginSlot()) userSystemPluginSlot() = tolvik::createUserSystemPlugin("UserSystemImpl");
}

// The center was given a raw `this` for each event; these entries must be gone before the object
// is.
UserSystemManager::~UserSystemManager() { gx::__NotificationCenter::getInstance()->removeAllObservers(this); }

bool UserSystemManager::isInited() { return getPlugin() && getPlugin()->isInited(); }
bool UserSystemManager::isLogined() { return getPlugin() && getPlugin()->isLogined(); }
bool UserSystemManager::hasUserCenter() { return getPlugin() && getPlugin()->hasUserCenter(); }

void UserSystemManager::login() {
  if (getPlugin()) getPlugin()->login();
}

void UserSystemManager::logout() {
  if (getPlugin()) getPlugin()->logout();
}

void UserSystemManager::openUserCenter() {
  if (getPlugin()) getPlugin()->openUserCenter();
}

void UserSystemManager::update(const std::string& text) {
  if (getPlugin()) getPlugin()->update(text.c_str());
}

void UserSystemManager::setDeviceOrientation(int orientation) {
  if (getPlugin()) getPlugin()->setDeviceOrientation(orientation);
}

void UserSystemManager::extraAPI(int flag, const std::string& text) {
  if (getPlugin()) getPlugin()->extraAPI(flag, text.c_str());
}

void UserSystemManager::purchase(const std::string& order) {
  if (!getPlugin()) return;
  rapidjson::Document doc;
  doc.Parse(order.c_str(), order.size());
  // Text that does not parse goes on as a null order. doc lives only for this call, so the plug-in
  // must not keep the pointer.
  getPlugin()->purchase(doc.HasParseError() ? nullptr : &doc);
}

void UserSystemManager::purchase(int handlerId, const std::string& order) {
  // The handler is set before the order goes out, so a result that arrives during the call already
  // reaches the new one.
  setPurchaseHandler(handlerId);
  purchase(order);
}

void UserSystemManager::openURL(const std::string& text) {
  if (gx::Application* application = gx::Application::getInstance()) application->openURL(text);
}

void UserSystemManager::gameEnd() { gx::Director::getInstance()->end(); }

std::string UserSystemManager::getAppID() { return getPlugin() ? getPlugin()->getAppId() : std::string(); }
std::string UserSystemManager::getAppKey() { return getPlugin() ? getPlugin()->getAppKey() : std::string(); }
std::string UserSystemManager::getChannelId() { return getPlugin() ? getPlugin()->getChannelId() : std::string(); }

void UserSystemManager::replaceHandler(int* slot, int handlerId) {
  // 0 means no handler. Setting the same id again must not release it, or the stored id would be
  // dead: from 5 to 5 releases nothing, from 5 to 7 releases 5, and from 5 to 0 releases 5 and
  // leaves none. Without a Lua stack the id is just replaced.
  if (*slot != 0 && *slot != handlerId) {
    if (gx::LuaStack* stack = userSystemLuaStack()) stack->removeHandlerRef(*slot);
  }
  *slot = handlerId;
}

void UserSystemManager::callWithText(int handlerId, gx::Ref* object, bool textOptional) {
  gx::LuaStack* stack = userSystemLuaStack();
  if (handlerId == 0 || !stack) return;
  // dynamic_cast turns a null object into null, so an event without an object counts as one
  // without text.
  auto* text = dynamic_cast<gx::__String*>(object);
  if (text) {
    // The argument is pushed before the call, and the count given to callHandler must match what
    // was pushed.
    stack->pushString(text->getCString());
    stack->callHandler(handlerId, 1);
  } else if (textOptional) {
    stack->callHandler(handlerId, 0);
  }
}

void UserSystemManager::initCallback(gx::Ref*) {
  if (gx::LuaStack* stack = userSystemLuaStack(); stack && initHandler_ != 0) stack->callHandler(initHandler_, 0);
}

// Login is the one event with optional text: its handler runs even without it, while the extra API
// and purchase handlers are then skipped.
void UserSystemManager::loginCallback(gx::Ref* object) { callWithText(loginHandler_, object, true); }

void UserSystemManager::logoutCallback(gx::Ref*) {
  if (gx::LuaStack* stack = userSystemLuaStack(); stack && logoutHandler_ != 0) stack->callHandler(logoutHandler_, 0);
}

void UserSystemManager::extraAPICallback(gx::Ref* object) { callWithText(extraApiHandler_, object, false); }

void UserSystemManager::purchaseCallback(gx::Ref* object) { callWithText(purchaseHandler_, object, false); }
