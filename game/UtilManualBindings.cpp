#include "UtilManualBindings.h"

#include <sys/time.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "CryptoLuaGlobals.h"
#include "DeviceStatus.h"
#include "DeviceUtil.h"
#include "HttpManualBindings.h"
#include "KXEngineUtil.h"
#include "MD5Task.h"
#include "ResourceManager.h"
#include "Tolvik.h"
#include "astar/AStarSearch.h"
#include "astar/MapAStar.h"
#include "base/LegacyArray.h"
#include "base/LegacyValues.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scene/Sprite.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "debug/KXHttpServer.h"

namespace {

// The handler id of a function argument (stored in the function table), 0 otherwise.
int32_t utilStoredHandler(lua_State* L, int index) {
  return lua_isfunction(L, index) ? toluafix_store_function(L, index, 0) : 0;
}

// The engine's stack, or null once the engine is gone (a late callback then does nothing).
gx::LuaStack* utilEngineStack() {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  return engine ? engine->getLuaStack() : nullptr;
}

// The script side of one installed listener, shared by the copies of its callable.
// When the native object drops the last copy (a later registration replaced it, or
// the object died) the handler id and its ScriptHandlerMgr record are forgotten, so
// replaced listeners do not pile up until the object dies.
class UtilListenerRecord {
 public:
  UtilListenerRecord(void* object, int32_t handler) : object_(object), handler_(handler) {}
  ~UtilListenerRecord() {
    if (!recorded_) {
      if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handler_);
      return;
    }
    gx::ScriptHandlerMgr* handlers = gx::ScriptHandlerMgr::getInstance();
    const std::vector<gx::ScriptHandlerMgr::Entry>* entries = handlers ? handlers->entriesOf(object_) : nullptr;
    if (!entries) return;  // the object's records went with it
    for (const gx::ScriptHandlerMgr::Entry& entry : *entries) {
      if (entry.handlerId == handler_ && entry.type >= static_cast<int>(gx::ScriptHandlerMgr::HandlerType::PER_OBJECT_BASE)) {
        handlers->unregisterScriptHandler(object_, entry.type);  // forgets the id too
        return;
      }
    }
  }
  UtilListenerRecord(const UtilListenerRecord&) = delete;
  UtilListenerRecord& operator=(const UtilListenerRecord&) = delete;

  int32_t handler() const { return handler_; }
  // Records (object, id) with the ScriptHandlerMgr, as the scripts' tools expect.
  void record() {
    if (gx::ScriptHandlerMgr* handlers = gx::ScriptHandlerMgr::getInstance()) {
      handlers->addHandlerUnderNewType(object_, handler_);
      recorded_ = true;
    }
  }

 private:
  void* object_;
  int32_t handler_;
  bool recorded_ = false;
};

std::shared_ptr<UtilListenerRecord> utilListenerRecord(void* object, int32_t handler) {
  return std::make_shared<UtilListenerRecord>(object, handler);
}

int lua_qd_util_millisecondNow(lua_State* L) {
  if (lua_gettop(L) != 0) return 0;
  timeval now{};
  gettimeofday(&now, nullptr);
  const int64_t millis = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
  lua_pushnumber(L, static_cast<lua_Number>(millis));
  return 1;
}

int lua_qd_util_KXEngineUtil_registerInvokeInfoHandler(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_KXEngineUtil_registerInvokeInfoHandler");
  }
  if (lua_gettop(L) != 2) return 0;
  cobj->registerInvokeInfoHandler(utilStoredHandler(L, 2));
  return 0;
}

int lua_qd_util_Tolvik_addEnterForeBackGroundEventListener(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj,
                                  "lua_qd_util_Tolvik_addEnterForeBackGroundEventListener");
  }
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(cobj, utilStoredHandler(L, 2));
  cobj->addEnterForeBackGroundEventListener([record](bool foreground) {
    if (gx::LuaStack* stack = utilEngineStack()) {
      stack->pushBoolean(foreground);
      stack->callHandler(record->handler(), 1);
    }
  });
  record->record();
  return 0;
}

int lua_qd_util_ResourceManager_addDownloadResEventHandler(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance()) cobj = nullptr;
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj,
                                  "lua_qd_util_ResourceManager_addDownloadResEventHandler");
  }
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(cobj, utilStoredHandler(L, 2));
  cobj->addDownloadResEventHandler([record](const std::string& path) {
    if (gx::LuaStack* stack = utilEngineStack()) {
      stack->pushBytes(path.data(), static_cast<int>(path.size()));
      stack->callHandler(record->handler(), 1);
    }
  });
  record->record();
  return 0;
}

int lua_qd_util_MD5Task_fileMD5Asyn(lua_State* L) {
  auto* cobj = static_cast<MD5Task*>(gx::luaSelfOfType(L, "NetMD5TaskMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_MD5Task_fileMD5Asyn");
  // An array table of paths, then the function; anything else starts nothing.
  if (lua_gettop(L) != 3 || !lua_istable(L, 2) || !lua_isfunction(L, 3)) return 0;
  gx::__Array* paths = gx::__Array::create();
  const int count = static_cast<int>(lua_objlen(L, 2));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, 2, i);
    size_t length = 0;
    const char* text = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &length) : nullptr;
    lua_pop(L, 1);
    if (!text) return 0;
    paths->addObject(gx::__String::create(std::string(text, length)));
  }
  cobj->fileMD5Asyn(paths, utilStoredHandler(L, 3));
  return 0;
}

// Pushes nothing but nil when the clipboard holds no text.
int lua_qd_util_QDDeviceUtil_getClipboardStr(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc != 0) return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getClipboardStr", argc, 0);
  std::string text;
  if (QDDeviceUtil::getClipboardStr(&text)) {
    lua_pushlstring(L, text.data(), text.size());
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int lua_qd_util_QDNetworkUtil_addNetworkStatusEventListener(lua_State* L) {
  auto* cobj = static_cast<QDNetworkUtil*>(gx::luaSelfOfType(L, "QDNetworkUtil"));
  if (cobj && cobj != QDNetworkUtil::getInstance()) cobj = nullptr;
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj,
                                  "lua_qd_util_QDNetworkUtil_addNetworkStatusEventListener");
  }
  const int argc = lua_gettop(L) - 1;
  if (argc != 1) {
    return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDNetworkUtil:addNetworkStatusEventListener", argc, 1);
  }
  auto record = utilListenerRecord(cobj, utilStoredHandler(L, 2));
  cobj->setStatusListener([record](int status) {
    if (gx::LuaStack* stack = utilEngineStack()) {
      stack->pushInteger(status);
      stack->callHandler(record->handler(), 1);
    }
  });
  record->record();
  return 0;
}

// The three listeners of the device status object: which setter, and whether the
// event carries an integer.
enum class DeviceStatusEvent { Orientation, MemoryWarning, Lifecycle };

template <DeviceStatusEvent kind>
int lua_qd_util_QDDeviceStatusListener_addListener(lua_State* L) {
  static const char* const names[] = {"lua_qd_util_QDDeviceStatusListener_addScreenOrientationEventListener",
                                      "lua_qd_util_QDDeviceStatusListener_addReceiveMemoryWarningEventListener",
                                      "lua_qd_util_QDDeviceStatusListener_addLifecycleEventListener"};
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, names[static_cast<int>(kind)]);
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(cobj, utilStoredHandler(L, 2));
  auto withInteger = [record](int value) {
    if (gx::LuaStack* stack = utilEngineStack()) {
      stack->pushInteger(value);
      stack->callHandler(record->handler(), 1);
    }
  };
  if (kind == DeviceStatusEvent::Orientation) cobj->addScreenOrientationEventListener(withInteger);
  if (kind == DeviceStatusEvent::Lifecycle) cobj->addLifecycleEventListener(withInteger);
  if (kind == DeviceStatusEvent::MemoryWarning) {
    cobj->addReceiveMemoryWarningEventListener([record] {
      if (gx::LuaStack* stack = utilEngineStack()) stack->callHandler(record->handler(), 0);
    });
  }
  record->record();
  return 0;
}

int lua_qd_util_KXHttpServer_registerRequestScript(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_KXHttpServer_registerRequestScript");
  }
  int handler = 0;
  if (lua_gettop(L) != 2 || !luaconv_read_handler(L, 2, &handler)) return 0;
  cobj->registerRequestScript(handler);
  return 0;
}

int lua_qd_util_Sprite_registerUpdateEndHandle(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_Sprite_registerUpdateEndHandle");
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(cobj, utilStoredHandler(L, 2));
  cobj->registerUpdateEndHandle([record] {
    if (gx::LuaStack* stack = utilEngineStack()) stack->callHandler(record->handler(), 0);
  });
  record->record();
  return 0;
}

// The handler id of one map request, forgotten when its callable goes: after the
// call, or when the service drops a load it no longer wants.
class UtilOneShotHandler {
 public:
  explicit UtilOneShotHandler(int32_t handler) : handler_(handler) {}
  ~UtilOneShotHandler() {
    if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handler_);
  }
  UtilOneShotHandler(const UtilOneShotHandler&) = delete;
  UtilOneShotHandler& operator=(const UtilOneShotHandler&) = delete;
  int32_t handler() const { return handler_; }

 private:
  int32_t handler_;
};

int lua_qd_util_MapAStar_getAStarAsync(lua_State* L) {
  auto* cobj = static_cast<gx::MapAStar*>(gx::luaSelfOfType(L, "GXUMapAStarDDA"));
  if (cobj && cobj != gx::MapAStar::peekInstance()) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_MapAStar_getAStarAsync");
  const int argc = lua_gettop(L) - 1;
  if (argc != 3) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MapAStar:getAStarAsync", argc, 3);
  uint32_t mapId = 0;
  std::string path;
  bool ok = luaconv_read_uint32(L, 2, &mapId, "");
  ok = luaconv_read_std_string(L, 3, &path, "") && ok;
  // The function is stored only for a search that starts.
  if (!ok) return gx::luaRaiseBadArguments(L, "lua_qd_util_MapAStar_getAStarAsync");
  auto handler = std::make_shared<UtilOneShotHandler>(utilStoredHandler(L, 4));
  cobj->getAStarAsync(mapId, path, [handler](gx::AStarSearch* search) {
    if (gx::LuaStack* stack = utilEngineStack()) {
      stack->pushObject(search, "AStar");  // nil for no search
      stack->callHandler(handler->handler(), 1);
    }
  });
  return 0;
}

// Adds (or replaces) the functions of the class table registered under the Lua type
// name; a class that was never registered gets nothing.
void addUtilManualFunctions(lua_State* L, const char* typeName,
                            std::initializer_list<std::pair<const char*, lua_CFunction>> functions) {
  const int top = lua_gettop(L);
  luaL_getmetatable(L, typeName);
  if (lua_istable(L, -1)) {
    for (const auto& function : functions) gx::luaClassFunction(L, function.first, function.second);
  }
  lua_settop(L, top);
}

}  // namespace

int register_qd_util_manual(lua_State* L) {
  if (!L) return 0;
  const int top = lua_gettop(L);
  addHttpRequestManualFunctions(L);
  lua_register(L, "millisecondNow", lua_qd_util_millisecondNow);
  registerCryptoGlobals(L);
  addUtilManualFunctions(L, "MyKXEngineUtilTarget",
                         {{"reInvInHaCCUShieldToday", gx::luaGuarded<lua_qd_util_KXEngineUtil_registerInvokeInfoHandler>}});
  addUtilManualFunctions(L, "RemoveKXHttpServerChildren",
                         {{"rTargetReqCCUScInfo", gx::luaGuarded<lua_qd_util_KXHttpServer_registerRequestScript>}});
  addUtilManualFunctions(L, "GXUTolvikChildren",
                         {{"adCtrlEntLookupForBacWeiGroEveLis",
                           gx::luaGuarded<lua_qd_util_Tolvik_addEnterForeBackGroundEventListener>}});
  addUtilManualFunctions(L, "gx.ResourceManager",
                         {{"addDownloadResEventHandler",
                           gx::luaGuarded<lua_qd_util_ResourceManager_addDownloadResEventHandler>}});
  addUtilManualFunctions(L, "NetMD5TaskMark",
                         {{"fInfoMDRemove5AsAction", gx::luaGuarded<lua_qd_util_MD5Task_fileMD5Asyn>}});
  addUtilManualFunctions(L, "gx.Sprite",
                         {{"registerUpdateEndHandle", gx::luaGuarded<lua_qd_util_Sprite_registerUpdateEndHandle>}});
  addUtilManualFunctions(L, "QDNetworkUtil",
                         {{"addNetworkStatusEventListener",
                           gx::luaGuarded<lua_qd_util_QDNetworkUtil_addNetworkStatusEventListener>}});
  addUtilManualFunctions(
      L, "MCQDDeviceStatusListenerChildren",
      {{"addPlatSMyOriELiTime", gx::luaGuarded<lua_qd_util_QDDeviceStatusListener_addListener<DeviceStatusEvent::Orientation>>},
       {"addCongRMWarEveCongLDDA",
        gx::luaGuarded<lua_qd_util_QDDeviceStatusListener_addListener<DeviceStatusEvent::MemoryWarning>>},
       {"addDDALiEveLMCTarget", gx::luaGuarded<lua_qd_util_QDDeviceStatusListener_addListener<DeviceStatusEvent::Lifecycle>>}});
  addUtilManualFunctions(L, "GXUMapAStarDDA",
                         {{"geVMAltATargetA", gx::luaGuarded<lua_qd_util_MapAStar_getAStarAsync>}});
  // Not expressible in the generated table: an empty clipboard gives nil.
  addUtilManualFunctions(L, "QDDeviceUtil", {{"getClipboardStr", gx::luaGuarded<lua_qd_util_QDDeviceUtil_getClipboardStr>}});
  lua_settop(L, top);
  return 0;
}
