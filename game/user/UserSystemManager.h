#pragma once
// The scripts' side of the user system: owns the plug-in made by the name
// "UserSystemImpl", forwards the scripts' calls to it and hands the plug-in's
// result notifications to Lua handlers as JSON text. Main thread only.
#include <string>

#include "base/Ref.h"

namespace tolvik {
class UserSystemBase;
}

class UserSystemManager : public gx::Ref {
 public:
  static UserSystemManager* getInstance();
  // The manager lives for the process; tests drop it (and its plug-in) to start over.
  static void destroyInstance();
  static tolvik::UserSystemBase* getPlugin();

  ~UserSystemManager() override;

  bool isInited();
  bool isLogined();
  bool hasUserCenter();
  void login();
  void logout();
  void openUserCenter();
  void update(const std::string& text);
  void setDeviceOrientation(int orientation);
  void extraAPI(int flag, const std::string& text);
  void purchase(const std::string& order);
  // Hands over the purchase handler with the order: the old handler is released first.
  void purchase(int handlerId, const std::string& order);
  void openURL(const std::string& text);
  void gameEnd();
  std::string getAppID();
  std::string getAppKey();
  std::string getChannelId();

  // Setting a handler releases the previous id through the Lua stack.
  void setInitHandler(int handlerId) { replaceHandler(&initHandler_, handlerId); }
  void setLoginHandler(int handlerId) { replaceHandler(&loginHandler_, handlerId); }
  void setLogoutHandler(int handlerId) { replaceHandler(&logoutHandler_, handlerId); }
  void setExtraAPIHandler(int handlerId) { replaceHandler(&extraApiHandler_, handlerId); }
  void setPurchaseHandler(int handlerId) { replaceHandler(&purchaseHandler_, handlerId); }

  void initCallback(gx::Ref* object);
  void loginCallback(gx::Ref* object);
  void logoutCallback(gx::Ref* object);
  void extraAPICallback(gx::Ref* object);
  void purchaseCallback(gx::Ref* object);

 private:
  UserSystemManager();
  void replaceHandler(int* slot, int handlerId);
  // Calls the handler with the object's text when it is a __String (else with
  // nothing when `textOptional`, or not at all).
  void callWithText(int handlerId, gx::Ref* object, bool textOptional);

  int initHandler_ = 0;
  int loginHandler_ = 0;
  int logoutHandler_ = 0;
  int extraApiHandler_ = 0;
  int purchaseHandler_ = 0;
};
