/*
 * Plug-in factories are kept in a map by class name, and createUserSystemPlugin() makes a new
 * object through one. Results travel back as notifications: the sendCallbackEvent() helpers post a
 * name, one of them with JSON text as the object, and sendPurchaseCallbackEvent() builds on that
 * one. The default login() and logout() only write to the log.
 */
#include "user/UserSystemBase.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <map>

#include "base/LegacyValues.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "platform/Application.h"
#include "platform/host/SystemAlert.h"

namespace tolvik {

const char* const kUSInitCallback = "US_INIT_CALLBACK";
const char* const kUSLoginCallback = "US_LOGIN_CALLBACK";
const char* const kUSLogoutCallback = "US_LOGOUT_CALLBACK";
const char* const kUSExtraApiCallback = "US_EXTRA_API_CALLBACK";
const char* const kUSPurchaseCallback = "US_PURCHASE_CALLBACK";

namespace {

// Created on first use, so a class can be registered from another file's static initialiser
// whatever the order.
std::map<std::string, UserSystemFactory>& userSystemClasses() {
  static std::map<std::string, UserSystemFactory> classes;
  return classes;
}

}  // namespace

void registerUserSystemClass(const std::string& name, UserSystemFactory factory) {
  userSystemClasses()[name] = std::move(factory);
}

std::unique_ptr<UserSystemBase> createUserSystemPlugin(const std::string& name) {
  auto it = userSystemClasses().find(name);
  // find() adds no entry for an unknown name. An empty std::function would throw when called, so
  // it counts as unregistered.
  if (it == userSystemClasses().end() || !it->second) return nullptr;
  return it->second();
}

void UserSystemBase::login() { gx::log("用户登录"); }

void UserSystemBase::logout() { gx::log("用户注销"); }

void UserSystemBase::update(const char* text) {
  gx::Application* application = gx::Application::getInstance();
  if (text && application) application->openURL(text);
}

void UserSystemBase::sendCallbackEvent(const char* name) {
  gx::__NotificationCenter::getInstance()->postNotification(name);
}

void UserSystemBase::sendCallbackEvent(const char* name, const JsonValue* data) {
  std::string text;
  if (data) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    if (data->Accept(writer)) text.assign(buffer.GetString(), buffer.GetSize());
  }
  gx::__String* object = new gx::__String(text);
  gx::__NotificationCenter::getInstance()->postNotification(name, object);
  // Gives up this function's own reference once the post has returned.
  object->release();
}

void UserSystemBase::sendPurchaseCallbackEvent(int result) {
  rapidjson::Document data;
  // A new Document holds null, and AddMember() needs an object.
  data.SetObject();
  data.AddMember("result", result, data.GetAllocator());
  sendCallbackEvent(kUSPurchaseCallback, &data);
}

void UserSystemBase::showAlert(const std::string& text) { gx::host::showSystemAlert({"提示", text, "确定"}); }

}  // namespace tolvik
