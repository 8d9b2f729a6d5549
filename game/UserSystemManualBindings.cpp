/*
 * Lets scripts hand Lua functions to the audio, push notification, camera and user system
 * managers. A binding resolves slot 1 as the expected class, stores the function in tolua's
 * function table and passes the integer id to a setter of the manager, which holds it from then
 * on. Most registrations share one template; camera unregistering, the extra-API callback and
 * purchase are written out because they treat their arguments differently. A wrong self raises an
 * error everywhere, whereas a wrong argument count raises one only in purchase and is otherwise
 * ignored.
 */
#include "UserSystemManualBindings.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "bridge/KXAudioManager.h"
#include "bridge/KXCameraManager.h"
#include "notify/KXPushNotificationCenter.h"
#include "scripting/manual/ManualClassFunctions.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "user/UserSystemManager.h"

namespace {

// The handler id of a function argument (stored in the function table), 0 otherwise;
// 0 clears a bridge's handler.
int32_t userSystemStoredHandler(lua_State* L, int index) {
  return lua_isfunction(L, index) ? toluafix_store_function(L, index, 0) : 0;
}

// The object of slot 1 when it is of the bridge's Lua type, else null.
template <typename T>
T* userSystemSelf(lua_State* L, const char* luaTypeName) {
  // The cast is unchecked: luaTypeName must be the Lua type registered for T, and the compiler
  // cannot notice a mismatched pair.
  return static_cast<T*>(gx::luaSelfOfType(L, luaTypeName));
}

// One registration that takes a Lua function: self, exactly one argument (anything
// else does nothing), then the bridge's setter, which forgets the id it held.
template <typename T, void (T::*setter)(int)>
int userSystemRegister(lua_State* L, const char* luaTypeName, const char* bindingName) {
  T* cobj = userSystemSelf<T>(L, luaTypeName);
  // Self is checked before the count, so a wrong object raises even when the arguments are wrong
  // too.
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, bindingName);
  // The top counts self. A call without arguments has top 1 and changes nothing, while an explicit
  // nil has top 2 and reaches the setter as 0, clearing the handler.
  if (lua_gettop(L) != 2) return 0;
  (cobj->*setter)(userSystemStoredHandler(L, 2));
  return 0;
}

// The class, its setter and the Lua type name must belong together; the last string serves only
// the error text.
int lua_qd_usersystem_KXAudioManager_registerPlayHandler(lua_State* L) {
  return userSystemRegister<KXAudioManager, &KXAudioManager::setPlayHandler>(
      L, "SomethingKXAudioManagerSomething", "lua_qd_usersystem_KXAudioManager_registerPlayHandler");
}

// Recording has its own setter, so this leaves the play handler as it is.
int lua_qd_usersystem_KXAudioManager_registerRecordHandler(lua_State* L) {
  return userSystemRegister<KXAudioManager, &KXAudioManager::setRecordHandler>(
      L, "SomethingKXAudioManagerSomething", "lua_qd_usersystem_KXAudioManager_registerRecordHandler");
}

int lua_qd_usersystem_KXPushNotificationCenter_registerNotificationHandle(lua_State* L) {
  return userSystemRegister<KXPushNotificationCenter, &KXPushNotificationCenter::registerNotificationHandle>(
      L, "GateKXPushNotificationCenterMark", "lua_qd_usersystem_KXPushNotificationCenter_registerNotificationHandle");
}

// Sets the same handler that the unregister binding below clears; a later registration replaces an
// earlier one.
int lua_qd_usersystem_KXCameraManager_registerCapturedHandler(lua_State* L) {
  return userSystemRegister<KXCameraManager, &KXCameraManager::setCapturedImageHandler>(
      L, "MCKXCameraManagerVM", "lua_qd_usersystem_KXCameraManager_registerCapturedHandler");
}

// Unregistering clears the stored captured-image handler (and forgets it); the function
// given is never kept, so it cannot linger under an id nobody holds.
int lua_qd_usersystem_KXCameraManager_unregisterHandler(lua_State* L) {
  auto* cobj = userSystemSelf<KXCameraManager>(L, "MCKXCameraManagerVM");
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_usersystem_KXCameraManager_unregisterHandler");
  }
  // One argument is required here as well, although its value is not used; a call without it
  // leaves the handler in place.
  if (lua_gettop(L) != 2) return 0;
  cobj->setCapturedImageHandler(0);
  return 0;
}

// Init, logout and login each go to a setter of their own, so registering one does not replace the
// others.
int lua_qd_usersystem_UserSystemManager_registerInitCallback(lua_State* L) {
  return userSystemRegister<UserSystemManager, &UserSystemManager::setInitHandler>(
      L, "UserSystemManager", "lua_qd_usersystem_UserSystemManager_registerInitCallback");
}

int lua_qd_usersystem_UserSystemManager_registerLogoutCallback(lua_State* L) {
  return userSystemRegister<UserSystemManager, &UserSystemManager::setLogoutHandler>(
      L, "UserSystemManager", "lua_qd_usersystem_UserSystemManager_registerLogoutCallback");
}

int lua_qd_usersystem_UserSystemManager_registerLoginCallback(lua_State* L) {
  return userSystemRegister<UserSystemManager, &UserSystemManager::setLoginHandler>(
      L, "UserSystemManager", "lua_qd_usersystem_UserSystemManager_registerLoginCallback");
}

// Only a function replaces the extra-API handler; anything else leaves it.
int lua_qd_usersystem_UserSystemManager_registerExtraApiCallBack(lua_State* L) {
  auto* cobj = userSystemSelf<UserSystemManager>(L, "UserSystemManager");
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj,
                                  "lua_qd_usersystem_UserSystemManager_registerExtraApiCallBack");
  }
  int handler = 0;
  // The count is tested first, so with a wrong count the handler is not even read. Unlike the
  // shared template, nil in slot 2 returns here and does not clear the handler.
  if (lua_gettop(L) != 2 || !luaconv_read_handler(L, 2, &handler)) return 0;
  cobj->setExtraAPIHandler(handler);
  return 0;
}

// Expects the order string in slot 2 and the function in slot 3, and returns nothing to the
// script.
int lua_qd_usersystem_UserSystemManager_purchase(lua_State* L) {
  auto* cobj = userSystemSelf<UserSystemManager>(L, "UserSystemManager");
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_usersystem_UserSystemManager_purchase");
  }
  // Self is taken off the count: three slots make argc 2. A call with only the order raises an
  // error that names 1 and 2.
  const int argc = lua_gettop(L) - 1;
  if (argc != 2) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:purchase", argc, 2);
  std::string order;
  // The function is stored only once the order converted: a refused purchase keeps
  // the handler it had and leaves no id behind.
  if (!luaconv_read_std_string(L, 2, &order, "")) {
    return gx::luaRaiseBadArguments(L, "lua_qd_usersystem_UserSystemManager_purchase", "UserSystemManager:purchase",
                                    "string,function");
  }
  // A third argument that is not a function is not refused: the purchase goes ahead with handler
  // 0. The function is stored before purchase runs, since it is evaluated as its argument.
  cobj->purchase(userSystemStoredHandler(L, 3), order);
  return 0;
}

}  // namespace

// A null state is ignored. Each class name must match the one its bindings check self against, or
// the entry would sit on a class whose objects the binding rejects.
int register_qd_usersystem_manual(lua_State* L) {
  if (!L) return 0;
  // The keys are what scripts call, and they differ from the C++ names for the audio, push and
  // camera classes.
  gx::luaAddClassFunctions(
      L, "SomethingKXAudioManagerSomething",
      {{"regPlatPlaKFCHanHis", gx::luaGuarded<lua_qd_usersystem_KXAudioManager_registerPlayHandler>},
       {"rRHaFloderCBAAlt", gx::luaGuarded<lua_qd_usersystem_KXAudioManager_registerRecordHandler>}});
  gx::luaAddClassFunctions(
      L, "GateKXPushNotificationCenterMark",
      {{"rAdultNotTodayMarkHan", gx::luaGuarded<lua_qd_usersystem_KXPushNotificationCenter_registerNotificationHandle>}});
  // Both camera entries act on the one captured-image handler: uTargetShiftGateH clears it and
  // regCapTimeCBAHanKFC sets it.
  gx::luaAddClassFunctions(
      L, "MCKXCameraManagerVM",
      {{"uTargetShiftGateH", gx::luaGuarded<lua_qd_usersystem_KXCameraManager_unregisterHandler>},
       {"regCapTimeCBAHanKFC", gx::luaGuarded<lua_qd_usersystem_KXCameraManager_registerCapturedHandler>}});
  gx::luaAddClassFunctions(
      L, "UserSystemManager",
      {{"registerInitCallback", gx::luaGuarded<lua_qd_usersystem_UserSystemManager_registerInitCallback>},
       {"registerLogoutCallback", gx::luaGuarded<lua_qd_usersystem_UserSystemManager_registerLogoutCallback>},
       {"registerLoginCallback", gx::luaGuarded<lua_qd_usersystem_UserSystemManager_registerLoginCallback>},
       {"registerExtraApiCallBack", gx::luaGuarded<lua_qd_usersystem_UserSystemManager_registerExtraApiCallBack>},
       {"purchase", gx::luaGuarded<lua_qd_usersystem_UserSystemManager_purchase>}});
  return 0;
}
