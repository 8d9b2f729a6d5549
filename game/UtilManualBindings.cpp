/*
 * Hangs hand-written Lua functions on class tables, many of which let a script pass a Lua function
 * as a listener. Such a call checks its object and argument count, turns the function into a
 * handler id and gives the native object either the bare id or a callable that owns it. When the
 * event comes, the callable pushes its values and calls the id on the engine stack that made it,
 * if that stack still lives. An owned id is forgotten with the last copy of its callable. Scripts
 * see a function here only once register_qd_util_manual adds it to a table.
 */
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
#include "debug/KXHttpServer.h"
#include "scripting/manual/ManualClassFunctions.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scene/Sprite.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace {

// The handler id of a function argument (stored in the function table), 0 otherwise.
int32_t utilStoredHandler(lua_State* L, int index) {
  return lua_isfunction(L, index) ? toluafix_store_function(L, index, 0) : 0;
}

// The script side of one installed listener, shared by the copies of its callable.
// When the native object drops the last copy (a later registration replaced it, or
// the object died) the handler id and its ScriptHandlerMgr record are forgotten, so
// replaced listeners do not pile up until the object dies. Ids belong to the state
// that made them: once that state is gone the callable calls and forgets nothing.
class UtilListenerRecord {
 public:
  // Keeps the stack's id instead of a pointer, so a later call can find out whether that stack is
  // still the live one.
  UtilListenerRecord(lua_State* L, void* object, int32_t handler)
      : object_(object), handler_(handler), stackId_(gx::luaEngineStackId(L)) {}
  ~UtilListenerRecord() {
    // With the state gone the id means nothing any more, and another state may use the same number
    // for its own function.
    if (!stack()) return;
    gx::ScriptHandlerMgr* handlers = gx::ScriptHandlerMgr::getInstance();
    const std::vector<gx::ScriptHandlerMgr::Entry>* entries = handlers ? handlers->entriesOf(object_) : nullptr;
    if (entries) {
      for (const gx::ScriptHandlerMgr::Entry& entry : *entries) {
        // Matches by id and only among the per-object types that record() hands out; an entry
        // under a lower, fixed type is left alone even if it carries the same id.
        if (entry.handlerId == handler_ && entry.type >= kFirstObjectType) {
          // Returns at once, because unregistering may change the very list this loop walks.
          handlers->unregisterScriptHandler(object_, entry.type);  // forgets the id too
          return;
        }
      }
    }
    // Reached without a match. An id that was never recorded is forgotten directly; a recorded one
    // whose entry has gone was unregistered elsewhere, which forgot the id as well, so it is not
    // removed twice.
    if (!recorded_) stack()->removeHandlerRef(handler_);
  }
  // A copy would forget the same id a second time, so callables share one record through a
  // shared_ptr instead.
  UtilListenerRecord(const UtilListenerRecord&) = delete;
  UtilListenerRecord& operator=(const UtilListenerRecord&) = delete;

  // Calls the Lua function with the values pushed by `push` (which returns their count).
  template <typename Push>
  void call(Push push) const {
    // push runs while the arguments are evaluated, so its values already lie on the Lua stack when
    // callHandler starts, and the count it returns tells callHandler how many to take. After the
    // state is gone push does not run at all.
    if (gx::LuaStack* live = stack()) live->callHandler(handler_, push(live));
  }
  // Records (object, id) with the ScriptHandlerMgr, as the scripts' tools expect.
  void record() {
    // Without a manager recorded_ stays false, and the destructor then removes the id itself.
    if (gx::ScriptHandlerMgr* handlers = gx::ScriptHandlerMgr::getInstance()) {
      handlers->addHandlerUnderNewType(object_, handler_);
      recorded_ = true;
    }
  }

 private:
  static constexpr int kFirstObjectType = static_cast<int>(gx::ScriptHandlerMgr::HandlerType::PER_OBJECT_BASE);
  gx::LuaStack* stack() const { return gx::luaLiveEngineStack(stackId_); }

  void* object_;
  int32_t handler_;
  uint32_t stackId_;
  bool recorded_ = false;
};

// Index 2 is the first argument after the object in a colon call. Anything but a function there
// gives a record with id 0.
std::shared_ptr<UtilListenerRecord> utilListenerRecord(lua_State* L, void* object) {
  return std::make_shared<UtilListenerRecord>(L, object, utilStoredHandler(L, 2));
}

// Returns nothing at all when called with arguments. Seconds are widened to 64 bits before the
// multiplication, so a 32-bit time value cannot overflow, and the microseconds are cut, not
// rounded: 5 s and 250999 us give 5250.
int lua_qd_util_millisecondNow(lua_State* L) {
  if (lua_gettop(L) != 0) return 0;
  timeval now{};
  gettimeofday(&now, nullptr);
  const int64_t millis = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
  lua_pushnumber(L, static_cast<lua_Number>(millis));
  return 1;
}

// Passes on the bare id without a UtilListenerRecord, so nothing in this function forgets it
// later. A non-function argument registers id 0.
int lua_qd_util_KXEngineUtil_registerInvokeInfoHandler(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_KXEngineUtil_registerInvokeInfoHandler");
  }
  // The count includes the object itself, so 2 means one argument. Another count returns quietly
  // and leaves the present handler in place.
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
  // This local share keeps the record alive up to the record() call below, even if the setter were
  // to drop its callable at once.
  auto record = utilListenerRecord(L, cobj);
  cobj->addEnterForeBackGroundEventListener([record](bool foreground) {
    record->call([foreground](gx::LuaStack* stack) {
      stack->pushBoolean(foreground);
      return 1;
    });
  });
  // Recorded only after the setter has run: when the setter drops an earlier listener, that
  // listener's destructor takes its own entry out before the new one is added.
  record->record();
  return 0;
}

int lua_qd_util_ResourceManager_addDownloadResEventHandler(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  // Only the current instance is accepted. A script value that still points to another one is
  // treated like a null object and raises the same error.
  if (cobj && cobj != gx::ResourceManager::peekInstance()) cobj = nullptr;
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj,
                                  "lua_qd_util_ResourceManager_addDownloadResEventHandler");
  }
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(L, cobj);
  cobj->addDownloadResEventHandler([record](const std::string& path) {
    // Capturing path by reference is enough, since the Lua call finishes before the native
    // callback returns.
    record->call([&path](gx::LuaStack* stack) {
      stack->pushBytes(path.data(), static_cast<int>(path.size()));
      return 1;
    });
  });
  record->record();
  return 0;
}

// Copies the Lua array of paths into a native array and starts the task with it and the stored
// function. An empty table passes the checks and starts the task with an empty array.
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
    // Tests for a real string because lua_tolstring would otherwise convert a number in place. A
    // number, a nil hole or any other value gives null here.
    const char* text = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &length) : nullptr;
    // The text pointer outlives the pop, since the table at index 2 still refers to the string
    // until it is copied below.
    lua_pop(L, 1);
    // One bad element cancels the whole call. The function has not been stored yet, so no id is
    // left behind.
    if (!text) return 0;
    paths->addObject(gx::__String::create(std::string(text, length)));
  }
  cobj->fileMD5Asyn(paths, utilStoredHandler(L, 3));
  return 0;
}

// Pushes nothing but nil when the clipboard holds no text.
int lua_qd_util_QDDeviceUtil_getClipboardStr(lua_State* L) {
  // The class table or object before the colon takes one slot, so a plain
  // QDDeviceUtil:getClipboardStr() has a top of 1 and argc 0.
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
  // As with the resource manager, only the current instance may take a listener.
  if (cobj && cobj != QDNetworkUtil::getInstance()) cobj = nullptr;
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj,
                                  "lua_qd_util_QDNetworkUtil_addNetworkStatusEventListener");
  }
  const int argc = lua_gettop(L) - 1;
  // Unlike the listeners that return quietly, a wrong count here raises a Lua error that names the
  // function and both counts.
  if (argc != 1) {
    return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDNetworkUtil:addNetworkStatusEventListener", argc, 1);
  }
  auto record = utilListenerRecord(L, cobj);
  cobj->setStatusListener([record](int status) {
    record->call([status](gx::LuaStack* stack) {
      stack->pushInteger(status);
      return 1;
    });
  });
  record->record();
  return 0;
}

// The three listeners of the device status object: which setter, and whether the
// event carries an integer.
enum class DeviceStatusEvent { Orientation, MemoryWarning, Lifecycle };

// One body for three registrations: kind is fixed at compile time, so each event gets a C function
// of its own to put in the class table. The names array is indexed by kind and must keep the order
// of DeviceStatusEvent.
template <DeviceStatusEvent kind>
int lua_qd_util_QDDeviceStatusListener_addListener(lua_State* L) {
  static const char* const names[] = {"lua_qd_util_QDDeviceStatusListener_addScreenOrientationEventListener",
                                      "lua_qd_util_QDDeviceStatusListener_addReceiveMemoryWarningEventListener",
                                      "lua_qd_util_QDDeviceStatusListener_addLifecycleEventListener"};
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, names[static_cast<int>(kind)]);
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(L, cobj);
  // Copies of this lambda share the one record, so the id lives until this local and the copy held
  // by the listener object are both gone.
  auto withInteger = [record](int value) {
    record->call([value](gx::LuaStack* stack) {
      stack->pushInteger(value);
      return 1;
    });
  };
  // Just one of the three conditions holds in an instantiation, but these are plain ifs, so all
  // three setter calls must compile for every kind.
  if (kind == DeviceStatusEvent::Orientation) cobj->addScreenOrientationEventListener(withInteger);
  if (kind == DeviceStatusEvent::Lifecycle) cobj->addLifecycleEventListener(withInteger);
  if (kind == DeviceStatusEvent::MemoryWarning) {
    cobj->addReceiveMemoryWarningEventListener([record] { record->call([](gx::LuaStack*) { return 0; }); });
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
  // Here an argument that cannot be read as a handler registers nothing, where utilStoredHandler
  // would have gone on with id 0.
  if (lua_gettop(L) != 2 || !luaconv_read_handler(L, 2, &handler)) return 0;
  cobj->registerRequestScript(handler);
  return 0;
}

int lua_qd_util_Sprite_registerUpdateEndHandle(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_Sprite_registerUpdateEndHandle");
  if (lua_gettop(L) != 2) return 0;
  auto record = utilListenerRecord(L, cobj);
  // The event carries no values, so the push function returns 0 and the Lua function is called
  // without arguments.
  cobj->registerUpdateEndHandle([record] { record->call([](gx::LuaStack*) { return 0; }); });
  record->record();
  return 0;
}

// The handler id of one map request, forgotten when its callable goes: after the
// call, or when the service drops a load it no longer wants. Nothing is called or
// forgotten once the state that made the id is gone.
class UtilOneShotHandler {
 public:
  UtilOneShotHandler(lua_State* L, int32_t handler) : handler_(handler), stackId_(gx::luaEngineStackId(L)) {}
  ~UtilOneShotHandler() {
    if (gx::LuaStack* stack = gx::luaLiveEngineStack(stackId_)) stack->removeHandlerRef(handler_);
  }
  // Copying would forget the id twice; the map request shares one object instead.
  UtilOneShotHandler(const UtilOneShotHandler&) = delete;
  UtilOneShotHandler& operator=(const UtilOneShotHandler&) = delete;

  // Does not forget the id itself. That waits for the destructor, so a request dropped without any
  // call cleans up in the same way.
  void call(gx::AStarSearch* search) const {
    if (gx::LuaStack* stack = gx::luaLiveEngineStack(stackId_)) {
      stack->pushObject(search, "AStar");  // nil for no search
      stack->callHandler(handler_, 1);
    }
  }

 private:
  int32_t handler_;
  uint32_t stackId_;
};

// Starts a map load and passes the finished search, or nil, to the Lua function in the fourth
// slot. Wrong counts and unreadable arguments raise an error before anything is stored.
int lua_qd_util_MapAStar_getAStarAsync(lua_State* L) {
  auto* cobj = static_cast<gx::MapAStar*>(gx::luaSelfOfType(L, "GXUMapAStarDDA"));
  if (cobj && cobj != gx::MapAStar::peekInstance()) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_util_MapAStar_getAStarAsync");
  const int argc = lua_gettop(L) - 1;
  if (argc != 3) return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MapAStar:getAStarAsync", argc, 3);
  uint32_t mapId = 0;
  std::string path;
  bool ok = luaconv_read_uint32(L, 2, &mapId, "");
  // The read stands before && ok so that it runs even when the map id was bad.
  ok = luaconv_read_std_string(L, 3, &path, "") && ok;
  // The function is stored only for a search that starts.
  if (!ok) {
    return gx::luaRaiseBadArguments(L, "lua_qd_util_MapAStar_getAStarAsync", "GXUMapAStarDDA:geVMAltATargetA",
                                    "uint,string,function");
  }
  // The shared_ptr lets the callable be copied while the id is still forgotten just once.
  auto handler = std::make_shared<UtilOneShotHandler>(L, utilStoredHandler(L, 4));
  cobj->getAStarAsync(mapId, path, [handler](gx::AStarSearch* search) { handler->call(search); });
  return 0;
}

}  // namespace

// Adds the functions to their class tables and leaves the Lua stack as it found it. The quoted
// class and function names are what scripts look up, so changing one breaks the scripts that use
// it.
int register_qd_util_manual(lua_State* L) {
  if (!L) return 0;
  const int top = lua_gettop(L);
  addHttpRequestManualFunctions(L);
  lua_register(L, "millisecondNow", lua_qd_util_millisecondNow);
  registerCryptoGlobals(L);
  gx::luaAddClassFunctions(L, "MyKXEngineUtilTarget",
                         {{"reInvInHaCCUShieldToday", gx::luaGuarded<lua_qd_util_KXEngineUtil_registerInvokeInfoHandler>}});
  gx::luaAddClassFunctions(L, "RemoveKXHttpServerChildren",
                         {{"rTargetReqCCUScInfo", gx::luaGuarded<lua_qd_util_KXHttpServer_registerRequestScript>}});
  gx::luaAddClassFunctions(L, "GXUTolvikChildren",
                         {{"adCtrlEntLookupForBacWeiGroEveLis",
                           gx::luaGuarded<lua_qd_util_Tolvik_addEnterForeBackGroundEventListener>}});
  gx::luaAddClassFunctions(L, "gx.ResourceManager",
                         {{"addDownloadResEventHandler",
                           gx::luaGuarded<lua_qd_util_ResourceManager_addDownloadResEventHandler>}});
  gx::luaAddClassFunctions(L, "NetMD5TaskMark",
                         {{"fInfoMDRemove5AsAction", gx::luaGuarded<lua_qd_util_MD5Task_fileMD5Asyn>}});
  gx::luaAddClassFunctions(L, "gx.Sprite",
                         {{"registerUpdateEndHandle", gx::luaGuarded<lua_qd_util_Sprite_registerUpdateEndHandle>}});
  gx::luaAddClassFunctions(L, "QDNetworkUtil",
                         {{"addNetworkStatusEventListener",
                           gx::luaGuarded<lua_qd_util_QDNetworkUtil_addNetworkStatusEventListener>}});
  gx::luaAddClassFunctions(
      L, "MCQDDeviceStatusListenerChildren",
      {{"addPlatSMyOriELiTime", gx::luaGuarded<lua_qd_util_QDDeviceStatusListener_addListener<DeviceStatusEvent::Orientation>>},
       {"addCongRMWarEveCongLDDA",
        gx::luaGuarded<lua_qd_util_QDDeviceStatusListener_addListener<DeviceStatusEvent::MemoryWarning>>},
       {"addDDALiEveLMCTarget", gx::luaGuarded<lua_qd_util_QDDeviceStatusListener_addListener<DeviceStatusEvent::Lifecycle>>}});
  gx::luaAddClassFunctions(L, "GXUMapAStarDDA",
                         {{"geVMAltATargetA", gx::luaGuarded<lua_qd_util_MapAStar_getAStarAsync>}});
  // Not expressible in the generated table: an empty clipboard gives nil.
  gx::luaAddClassFunctions(L, "QDDeviceUtil", {{"getClipboardStr", gx::luaGuarded<lua_qd_util_QDDeviceUtil_getClipboardStr>}});
  // Drops whatever the registrations left on the stack.
  lua_settop(L, top);
  return 0;
}
