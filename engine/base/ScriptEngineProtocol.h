#pragma once

#include <cstddef>
#include <vector>

namespace gx {

class Ref;
class Node;
class Action;
class Touch;
class Event;
class Acceleration;

// Kinds of script event records the engine sends; the script engine answers 0 for
// kinds it does not handle.
enum class ScriptEventKind : int {
  Node = 0,
  MenuItem = 1,
  CallFunc = 2,
  Schedule = 3,
  Touch = 4,
  Touches = 5,
  Keypad = 6,
  Accelerometer = 7,
  Control = 8,
  Common = 9,
  Restart = 11,
  Action = 12,
};

// One event handed to the script engine; data points at the kind's record below.
struct ScriptEvent {
  ScriptEventKind kind;
  void* data;
};

struct NodeScriptEventData {
  Node* node;
  int* actionCode;  // 0 enter, 1 exit, 2 enter-transition-finished, 3 exit-transition-started, 4 cleanup
};

struct ScheduleScriptEventData {
  int handlerId;
  float elapsed;
  Node* node;  // null for scheduler timers
};

struct ActionScriptEventData {
  Action* action;
  int* eventCode;
  void* parameter;
};

// Objects the script engine pushes to Lua travel as Ref pointers, so the script
// engine needs no scene or UI headers; handlers are looked up by the same address.
struct MenuItemScriptEventData {
  Ref* item;
  int tag;
};

struct CallFuncScriptEventData {
  Ref* action;
  Ref* target;  // may be null
};

// Phases of touch events: 0 began, 1 moved, 2 ended, 3 cancelled.
struct TouchScriptEventData {
  int phase;
  void* layer;
  Touch* touch;
  Event* event;
};

struct TouchesScriptEventData {
  int phase;
  void* layer;
  const std::vector<Touch*>* touches;
  Event* event;
};

struct KeypadScriptEventData {
  int keyCode;  // 6 back, 18 menu
  void* layer;
};

struct AccelerometerScriptEventData {
  void* layer;
  const Acceleration* acceleration;
};

struct ControlScriptEventData {
  Ref* control;
  int* eventMask;  // bit n selects the control's handler of type 7 + n
};

struct CommonScriptEventData {
  int handlerId;
  char eventName[64];
  Ref* source;               // may be null
  char sourceTypeName[64];   // may be empty: pushed as "gx.Ref"
};

// The engine's view of the installed script engine. Engine code never calls the
// script virtual machine directly, only through this interface.
class ScriptEngineProtocol {
 public:
  virtual ~ScriptEngineProtocol() = default;

  virtual int scriptKind() = 0;
  // The object is being destroyed: drop its script-side mappings and handlers.
  virtual void dropObjectMappings(Ref* object) = 0;
  // Release the script function kept under this handler id.
  virtual void forgetHandlerId(int handlerId) = 0;
  // Non-zero when the event was handled.
  virtual int dispatchScriptEvent(ScriptEvent* event) = 0;
  virtual void setScriptCallFlag(bool flag) = 0;
  virtual bool getScriptCallFlag() = 0;
  virtual void onLastRelease(Ref* object) = 0;
  virtual void collectScriptGarbage() = 0;
  // Bytes the script heap holds (the statistics overlay shows it); 0 when the
  // engine cannot tell.
  virtual size_t getScriptHeapBytes() { return 0; }
  // A scene transition has exited and handed its incoming scene over.
  virtual void onTransitionFinished() {}
};

}  // namespace gx
