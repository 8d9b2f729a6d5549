#pragma once
// The user-system plug-in: a fixed set of account, payment and application
// calls with neutral defaults. The game's one plug-in (UserSystemImpl) turns
// them into channel SDK calls; plug-ins are made by class name from a registry.
#include <functional>
#include <memory>
#include <string>

namespace rapidjson {
template <typename Encoding, typename Allocator>
class GenericValue;
template <typename CharType>
struct UTF8;
class CrtAllocator;
template <typename BaseAllocator>
class MemoryPoolAllocator;
}  // namespace rapidjson

namespace tolvik {

// rapidjson's default value type.
using JsonValue =
    rapidjson::GenericValue<rapidjson::UTF8<char>, rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>>;

class UserSystemBase {
 public:
  virtual ~UserSystemBase() = default;

  void setup(void* rootViewController) { rootViewController_ = rootViewController; }
  void* rootViewController() const { return rootViewController_; }

  virtual std::string getChannelId() { return std::string(); }
  virtual std::string getAppId() { return "0"; }
  virtual std::string getAppKey() { return std::string(); }
  virtual void login();
  virtual void logout();
  bool isInited() const { return inited_; }
  bool isLogined() const { return logined_; }
  virtual bool hasUserCenter() { return false; }
  virtual void openUserCenter() {}
  virtual void setDeviceOrientation(int) {}
  // Null when the script's order was not JSON.
  virtual void purchase(const JsonValue*) {}
  virtual void extraAPI(int, const char*) {}
  // Opens the link made from the text; nothing for a null text.
  virtual void update(const char* text);

  virtual bool didFinishLaunching() { return true; }
  virtual void willResignActive() {}
  virtual void didBecomeActive() {}
  virtual void willEnterForeground() {}
  virtual void didEnterBackground() {}
  virtual void willTerminate() {}
  virtual void didRegisterForRemoteNotifications(const std::string&) {}
  virtual void didFailToRegisterForRemoteNotifications(const std::string&) {}
  virtual bool openURL(const std::string&, const std::string&) { return true; }
  virtual bool handleOpenURL(const std::string&) { return true; }
  virtual bool continueUserActivity(const std::string&) { return true; }
  virtual int supportedInterfaceOrientations() { return 24; }

 protected:
  void sendCallbackEvent(const char* name);
  // The object as pretty-printed JSON text (empty for null) posted as a __String.
  void sendCallbackEvent(const char* name, const JsonValue* data);
  void sendPurchaseCallbackEvent(int result);
  void showAlert(const std::string& text);

  bool inited_ = false;
  bool logined_ = false;

 private:
  void* rootViewController_ = nullptr;
};

using UserSystemFactory = std::function<std::unique_ptr<UserSystemBase>()>;
void registerUserSystemClass(const std::string& name, UserSystemFactory factory);
// Null when no class of that name is registered.
std::unique_ptr<UserSystemBase> createUserSystemPlugin(const std::string& name);

// The notification names the manager observes.
extern const char* const kUSInitCallback;      // "US_INIT_CALLBACK"
extern const char* const kUSLoginCallback;     // "US_LOGIN_CALLBACK"
extern const char* const kUSLogoutCallback;    // "US_LOGOUT_CALLBACK"
extern const char* const kUSExtraApiCallback;  // "US_EXTRA_API_CALLBACK"
extern const char* const kUSPurchaseCallback;  // "US_PURCHASE_CALLBACK"

}  // namespace tolvik
