#pragma once
// The engine's one script engine: turns engine events into calls of Lua handlers
// (looked up in ScriptHandlerMgr) through its Lua stack, and forwards script text,
// files and handler-id bookkeeping to the stack. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "base/ScriptEngineProtocol.h"
#include "scripting/LuaHeaders.h"

namespace gx {

class LuaStack;
class __NotificationCenter;
class Ref;

// The data of a typed handler event: the object that owns the handler and a
// value whose meaning depends on the handler type.
struct LuaHandlerEventData {
  Ref* object;
  void* value;
};

// Values of the listener handler types.
struct LuaAccelerationEventValue {
  const Acceleration* acceleration;
  Event* event;
};
struct LuaKeyEventValue {
  int keyCode;
  Event* event;
};
struct LuaTouchEventValue {
  Touch* touch;
  Event* event;
};
struct LuaTouchesEventValue {
  const std::vector<Touch*>* touches;
  Event* event;
};
// Table-view values: the first member is the cell (types 23-26) or points to the
// cell index (types 27-29).
struct LuaTableCellEventValue {
  Ref* cell;
};
struct LuaTableIndexEventValue {
  const long long* index;
};

class LuaEngine : public ScriptEngineProtocol {
 public:
  static constexpr int kScriptKindLua = 1;

  // Creates the engine (with a fresh Lua state) on first use.
  static LuaEngine* getInstance();
  // The instance if one exists; never creates.
  static LuaEngine* currentInstance();
  ~LuaEngine() override;

  LuaStack* getLuaStack() const { return stack_; }

  // ScriptEngineProtocol
  int scriptKind() override { return kScriptKindLua; }
  void dropObjectMappings(Ref* object) override;
  void forgetHandlerId(int handlerId) override;
  int dispatchScriptEvent(ScriptEvent* event) override;
  void setScriptCallFlag(bool) override {}
  bool getScriptCallFlag() override { return false; }
  void onLastRelease(Ref*) override {}
  void collectScriptGarbage() override {}
  size_t getScriptHeapBytes() override;

  int duplicateScriptHandler(int handlerId);
  int runString(const char* source);
  int runScriptFile(const char* filename);
  int callGlobalFunction(const char* name);
  bool reportAssert(const char* text);
  bool parseConfigThroughScript(int kind, const std::string& text);
  void addScriptSearchPath(const char* directory);
  void addModuleLoader(lua_CFunction loader);
  int reloadModule(const char* moduleName);
  // Calls the script handler observing `name` on the centre with the name; 0 when
  // there is none.
  int callNamedHandler(__NotificationCenter* centre, const std::string& name);
  int callHandlerWithFloat(int handlerId, float value);
  int callHandlerWithEventName(int handlerId, const char* eventName, Ref* object, const char* typeName);

  int handleEventByType(int handlerType, LuaHandlerEventData* data);
  int handleEventWithResults(int handlerType, LuaHandlerEventData* data, int resultCount,
                             const std::function<void(lua_State*, int)>& reader);

 private:
  LuaEngine() = default;
  bool init();

  int handleNodeEvent(void* data);
  int handleMenuItemEvent(void* data);
  int handleCallFuncEvent(void* data);
  int handleScheduleEvent(void* data);
  int handleTouchEvent(void* data);
  int handleTouchesEvent(void* data);
  int handleKeypadEvent(void* data);
  int handleAccelerometerEvent(void* data);
  int handleControlEvent(void* data);
  int handleCommonEvent(void* data);

  int handleTableViewEvent(int handlerType, LuaHandlerEventData* data);
  int handleListenerEvent(int handlerType, LuaHandlerEventData* data);

  LuaStack* stack_ = nullptr;
};

}  // namespace gx
